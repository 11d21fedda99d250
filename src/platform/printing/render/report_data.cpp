/*
 * Evaluates the formulas of a layout against the rows and variables of a report. The constructor
 * checks the names first; after that value() is the way in, and it reads a plain name directly or
 * runs an expression whose names come back through FormulaScope to total() or read(). Both work
 * from a Place, which points to a RowSet and through its parent to the rows around it, so these
 * must stay alive while a formula is evaluated. Columns, link indexes, decimal places and totals
 * are cached by name or address, and a RowSet's serial keeps totals of different row sets apart.
 */
#include "platform/printing/render/report_data.h"

#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/printing/render/format.h"

#include <QFile>

namespace talvs::printing {
namespace {

/// "client.name" as "client" and "name"; "name" as "" and "name".
std::pair<std::string_view, std::string_view> splitName(std::string_view name)
{
    const std::size_t dot = name.find('.');
    if (dot == name.npos)
        return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Null when the place is past the last row, as Place::whole gives for an empty set: row 0 of 0
// rows. read() then uses the column's blank.
const Record* rowAt(const Place& place)
{
    return place.row < place.set->rows.size() ? place.set->rows[place.row] : nullptr;
}

// Walks outward from the place through the parents and gives the nearest place whose rows belong
// to the child, or null when the place is not inside it.
const Place* placeWithin(std::string_view child, const Place* place)
{
    while (place && place->set->name != child)
        place = place->set->parent;
    return place;
}

// Spaces and punctuation do not count as words. The letter is taken as unsigned char because
// std::isalnum is undefined for negative values.
bool hasWords(const Text::Piece& piece)
{
    return std::ranges::any_of(piece.words, [](unsigned char letter) { return std::isalnum(letter); });
}

/// Appends a text that may hold line ends and tabs of its own.
void appendLines(Lines& lines, std::string text)
{
    if (text.find_first_of("\r\n\t") == text.npos) {
        lines.push_back(std::move(text));
        return;
    }
    // "\r\n" has to go first: replacing "\r" before it would turn one line end into two and put an
    // empty line between "a\r\nb".
    text = replaced(replaced(replaced(text, "\r\n", "\n"), "\r", "\n"), "\t", "    ");
    for (const std::string& line : split(text, '\n'))
        lines.push_back(trimmedRight(line));
}

} // namespace

// Lets an expression ask for its names one at a time while it is evaluated. It holds only
// references, so it must not outlive the evaluate() call that it is made for.
class ReportData::FormulaScope : public Scope {
public:
    FormulaScope(ReportData& data, const Formula& formula, const Place& place)
        : data_(data), formula_(formula), place_(place)
    {
    }

    std::optional<Value> variable(std::string_view name) const override
    {
        // A total appears in the expression under a name of its own, so the formula's totals are
        // tried before the report's names.
        const Total* total = formula_.total(name);
        return total ? data_.total(*total, place_) : data_.read(name, place_, formula_.line);
    }

private:
    ReportData& data_;
    const Formula& formula_;
    const Place& place_;
};

// Keeps references to the layout and the report, so both must outlive this object. The caches also
// use addresses inside the layout as keys.
ReportData::ReportData(const Layout& layout, const Report& report, std::filesystem::path pictureFolder)
    : layout_(layout), report_(report), pictureFolder_(std::move(pictureFolder))
{
    // childRows() dereferences link(name) without a test, so a child that the report lacks has to
    // be refused here.
    for (const auto& [name, line] : layout.children) {
        if (!link(name))
            throw LayoutError(layout.fileName, line, "the report has no rows called \"" + name + "\"");
    }
    for (const Use& use : layout.uses) {
        for (const std::string& name : use.formula->names)
            checkName(name, use);
    }
}

// Also serves as the test of whether a name is built in: checkName() and find() look only at
// whether there is a value. A name that find() answers by itself, such as "page", must therefore
// be listed here too, or checkName() would refuse a layout that uses it.
std::optional<Value> ReportData::builtIn(std::string_view name)
{
    if (name == letterhead::companyName || name == letterhead::companyAddress)
        return "";
    if (name == letterhead::printedAt)
        return Clock().now();
    if (name == "today")
        return Clock().today();
    if (name == "row" || name == "page" || name == "pages")
        return 1;
    if (name == "last_page" || name == "summary_only")
        return false;
    return std::nullopt;
}

void ReportData::checkName(const std::string& name, const Use& use)
{
    // Rows without a type cannot be checked, so any column is accepted for them.
    const auto mayHave = [&](const Rows& rows, std::string_view sought) {
        return !rows.type() || column(rows.type(), sought);
    };
    const auto refuse = [&](const std::string& problem) {
        throw LayoutError(layout_.fileName, use.formula->line, problem);
    };
    const auto [owner, member] = splitName(name);
    const bool isVariable = report_.variables().contains(name);

    // A variable may have a dot in its own name, so a dotted name passes either as a variable or
    // as a column of a link. A plain name that is both a column of the report's rows and a
    // variable is refused, because find() would silently take the column. Names that are built in
    // are exempt from that.
    if (!owner.empty()) {
        if (!isVariable && !(link(owner) && mayHave(link(owner)->rows, member)))
            refuse("the report has no \"" + name + "\"");
    } else if (isVariable && !builtIn(name) && column(report_.rows().type(), name)) {
        refuse("\"" + name + "\" is both a column and a variable of the report");
    } else if (!isVariable && !builtIn(name) && !mayHave(report_.rows(), name) &&
               !(link(use.child) && mayHave(link(use.child)->rows, name))) {
        refuse("the report has no \"" + name + "\"");
    }
}

// Remembers misses as well as hits, so a name that is no column of the type is searched for only
// once. Gives null when the type is unknown.
const ColumnInfo* ReportData::column(const RecordType* type, std::string_view name)
{
    if (!type)
        return nullptr;
    auto& known = columns_[type];
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, type->find(std::string(name))).first;
    return found->second;
}

// Null when the report has no such link. Report stores its link names in lower case, and the name
// is looked up here just as it is given.
const Report::Link* ReportData::link(std::string_view name) const
{
    const auto found = report_.links().find(name);
    return found == report_.links().end() ? nullptr : &found->second;
}

// The first call for a name files all the link's rows by the value of their key column; later
// calls only evaluate the link's formula and look up the result. The returned reference stays good
// because map nodes do not move and noRows is static. The line is used only while the index is
// built, as the line to report for errors in the link's formula.
const std::vector<const Record*>& ReportData::linkedRows(std::string_view name, const Place& place, int line)
{
    static const std::vector<const Record*> noRows;
    auto known = indexes_.find(name);
    if (known == indexes_.end()) {
        const Report::Link& linked = *link(name);
        LinkIndex index{.from = linked.key ? Formula::parse(linked.from, line) : nullptr};
        const ColumnInfo* key = linked.key && linked.rows.type() ? &(*linked.rows.type())[*linked.key] : nullptr;
        // Without a key every row is filed under the blank Value, and the lookup below uses the
        // same blank Value, so such a link gives all its rows for any place.
        for (std::size_t row = 0; row < linked.rows.size(); ++row)
            index.rows[key ? key->get(linked.rows[row]) : Value()].push_back(&linked.rows[row]);
        known = indexes_.emplace(name, std::move(index)).first;
    }
    LinkIndex& index = known->second;
    // The formula evaluated below may itself read a column of this link, which leads back here
    // before the outer lookup is done. The flag stops that recursion, which would otherwise have
    // no end.
    if (std::exchange(index.searching, true))
        throw Error("\"" + std::string(name) + "\" is looked up by one of its own columns");
    const auto found = index.rows.find(index.from ? value(*index.from, place) : Value());
    index.searching = false;
    return found == index.rows.end() ? noRows : found->second;
}

// The name and parent stay empty, which is what ends the walks outward in placeWithin() and
// find(). Each call takes a new serial, starting from 1.
RowSet ReportData::ownRows()
{
    return {.type = report_.rows().type(), .rows = report_.chosenRows(), .serial = ++setsMade_};
}

// The set keeps the address of the parent place, so that place must outlive it. The rows are
// copied out of the index, which lets arrange() drop and reorder them without touching what later
// lookups find.
RowSet ReportData::childRows(std::string_view name, const Place& parent)
{
    const auto named = layout_.children.find(std::string(name));
    const int line = named == layout_.children.end() ? 1 : named->second;
    return {link(name)->rows.type(), linkedRows(name, parent, line), std::string(name), &parent, ++setsMade_};
}

// Evaluates the condition and all sort keys while the set is still whole, and replaces its rows
// only afterwards. A total inside the condition or a sort key therefore covers the rows before
// filtering.
void ReportData::arrange(RowSet& set, const Body& body)
{
    if (!body.where && body.order.empty())
        return;
    using Keyed = std::pair<std::vector<Value>, const Record*>;
    std::vector<Keyed> keyed;
    for (Place place = Place::whole(set); place.row < place.end; ++place.row) {
        if (!holds(body.where, place))
            continue;
        keyed.push_back({{}, set.rows[place.row]});
        for (const Body::SortKey& key : body.order)
            keyed.back().first.push_back(value(*key.by, place));
    }
    // The first key that differs decides, and rows with equal keys keep their order. Since
    // mismatch has passed over equal keys, turning the comparison round for a descending key is
    // still a strict order. With keys (3, "b") and (3, "a") and the second descending, "b" < "a"
    // is false, false != true holds, and "b" comes first.
    std::ranges::stable_sort(keyed, [&](const Keyed& a, const Keyed& b) {
        const auto [inA, inB] = std::ranges::mismatch(a.first, b.first);
        return inA != a.first.end() && (*inA < *inB) != body.order[inA - a.first.begin()].descending;
    });
    set.rows.clear();
    std::ranges::copy(keyed | std::views::values, std::back_inserter(set.rows));
    // Totals cached while filtering belong to the old rows. If a running total had reached row 2
    // of the old set, its range 0 to 3 would match that of row 2 in the new one, and only the new
    // serial prevents the stale value from being used.
    set.serial = ++setsMade_;
}

// A variable set by the report wins over a built-in of the same name. An unknown name gives a
// blank Value, not an error.
Value ReportData::variable(std::string_view name) const
{
    if (const auto found = report_.variables().find(name); found != report_.variables().end())
        return found->second.value;
    // Taken from the printing time and not from the clock, so a report that sets its own printing
    // time gets the matching date.
    if (name == "today")
        return variable(letterhead::printedAt).dateTime().date();
    if (name == "summary_only")
        return report_.isSummaryOnly();
    return builtIn(name).value_or(Value());
}

// Looks in a fixed order: a column of the named link, a column of the rows from the innermost set
// outward, a variable of the report, then the built-in names. A dotted name whose first part is no
// link goes through the later steps whole, and so can still match a variable.
ReportData::Found ReportData::find(std::string_view name, const Place& place, int line)
{
    const auto [owner, member] = splitName(name);
    if (const Report::Link* linked = owner.empty() ? nullptr : link(owner)) {
        const ColumnInfo* info = column(linked->rows.type(), member);
        // Inside the link's own rows the name means the current row. From outside it means the
        // first row that the link finds, or no record when it finds none.
        if (const Place* within = placeWithin(owner, &place))
            return {info, rowAt(*within)};
        const std::vector<const Record*>& rows = linkedRows(owner, place, line);
        return {info, rows.empty() ? nullptr : rows.front()};
    }
    bool typesKnown = true;
    for (const Place* at = &place; at; at = at->set->parent) {
        if (const ColumnInfo* info = column(at->set->type, name))
            return {info, rowAt(*at)};
        // If any set on the way out has no type, the name might be one of its columns, so a miss
        // gives a blank below and is not refused.
        typesKnown &= at->set->type != nullptr;
    }
    if (const auto found = report_.variables().find(name); found != report_.variables().end())
        return {.variable = found->second};
    // Rows are counted from 0 but printed from 1: place.row 0 shows as 1.
    if (name == "row")
        return {.variable = {place.row + 1}};
    if (name == "page" || name == "pages")
        return {.variable = {name == "page" ? place.page.number : place.page.count}};
    if (name == "last_page")
        return {.variable = {place.page.isLast}};
    if (typesKnown && !builtIn(name))
        throw Refusal("the report has no \"" + std::string(name) + "\"");
    return {.variable = {variable(name)}};
}

Value ReportData::read(std::string_view name, const Place& place, int line)
{
    // A column without a record gives the column's own blank, so a link that finds nothing does
    // not stop the formula.
    Found found = find(name, place, line);
    if (!found.column)
        return std::move(found.variable.value);
    return found.record ? found.column->get(*found.record) : found.column->blank();
}

Value ReportData::value(const Formula& formula, const Place& place)
{
    try {
        if (formula.isName)
            return read(formula.names.front(), place, formula.line);
        return formula.expression.evaluate(FormulaScope(*this, formula, place));
    } catch (const LayoutError&) {
        // Must come before the handler for Error. An error from a nested formula, such as that of
        // a link, already has its own line, which would otherwise be replaced by the line of this
        // formula.
        throw;
    } catch (const Error& error) {
        // Rows whose columns nobody knows have no types to compute with.
        if (!place.set->type)
            return {};
        throw LayoutError(layout_.fileName, formula.line, error.what());
    }
}

// Only an empty value fails, so a condition need not be a flag: any column can serve as one.
bool ReportData::holds(const FormulaPtr& condition, const Place& place)
{
    return !condition || !value(*condition, place).empty();
}

/// The fewest places among the fractional numbers that it reads: hours times a four-place rate is money.
int ReportData::places(const Formula& formula, const Place& place)
{
    // Worked out once for each formula, at the first place that asks, and reused for all later
    // rows.
    if (const auto known = places_.find(&formula); known != places_.end())
        return known->second;
    int fewest = 0;
    // Zero means that no fractional number has been met, so it never replaces a count: places of
    // 0, 4 and 2 leave fewest at 0, 4 and then 2.
    const auto consider = [&](int places) {
        fewest = places > 0 && (fewest == 0 || places < fewest) ? places : fewest;
    };
    for (const std::string& name : formula.names) {
        const Found found = find(name, place, formula.line);
        consider(found.column ? found.column->places : found.variable.places);
    }
    for (const Total& total : formula.totals) {
        // A count is a whole number however many places its argument has.
        if (total.kind != Total::Kind::Count)
            consider(places(*total.argument, place));
    }
    return places_[&formula] = fewest;
}

std::string ReportData::shown(const Text::Piece& piece, const Place& place)
{
    const Value result = value(*piece.value, place);
    // value() reports its own errors with a line, but formatted() is not given one, so its refusal
    // gets the line here.
    try {
        return formatted(result, piece.format, result.type() == Value::Type::Number ? places(*piece.value, place) : 0);
    } catch (const Refusal& refusal) {
        throw LayoutError(layout_.fileName, piece.value->line, refusal.what());
    }
}

// Leaves out a line whose values are all blank, unless it has words of its own. With a blank
// number, "Tel: " before it still prints as "Tel:", while two blank values with ", " between them
// leave no line at all.
Lines ReportData::lines(const Text& text, const Place& place)
{
    Lines lines;
    for (const Text::Line& line : text.lines) {
        std::string written;
        bool filled = !line.front().value;
        for (const Text::Piece& piece : line) {
            const std::string value = piece.value ? shown(piece, place) : "";
            filled = filled || !isBlank(value) || hasWords(piece);
            written += piece.words + value;
        }
        if (filled)
            appendLines(lines, trimmedRight(written));
    }
    return lines;
}

// Unlike lines(), this ignores words: "Tel: " before a blank number says nothing. A text without
// any value gives false.
bool ReportData::saysNothing(const Text& text, const Place& place)
{
    bool hasValue = false;
    for (const Text::Piece& piece : text.lines | std::views::join) {
        if (piece.value && !isBlank(shown(piece, place)))
            return false;
        hasValue |= piece.value != nullptr;
    }
    return hasValue;
}

QImage ReportData::picture(const Text& source, const Place& place)
{
    const Text::Piece* piece = source.loneValue();
    // A lone value is taken as it is because it may be the bytes of a picture. lines() would
    // replace the tabs and line ends among them and trim them.
    const std::string content = piece ? value(*piece->value, place).display() : joined(lines(source, place), "");
    // Keeps the last picture, so one that repeats is decoded or loaded only once. A null image is
    // remembered too.
    if (content != lastPicture_.first) {
        // The content is tried as picture bytes first, and only when that fails as a name.
        QImage image = QImage::fromData(QByteArrayView(content));
        if (image.isNull() && !isBlank(content))
            image = pictureFile(source, content);
        lastPicture_ = {content, image};
    }
    return lastPicture_.second;
}

QImage ReportData::pictureFile(const Text& source, const std::string& name) const
{
    namespace fs = std::filesystem;
    constexpr std::size_t longestName = 1024;
    // Bytes that are neither a picture nor a name, such as a damaged scan, show nothing.
    if (name.size() > longestName || std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; }))
        return {};
    if (name.starts_with(":/")) // compiled into the program
        return QImage(QString::fromStdString(name));

    // Only builds the error; the callers throw it. Its line is that of the first piece with a
    // value.
    const auto refuse = [&] {
        int line = 0;
        for (const Text::Piece& piece : source.lines | std::views::join)
            line = line == 0 && piece.value ? piece.value->line : line;
        return LayoutError(layout_.fileName, line,
                           "the picture \"" + name +
                               "\" is not in the Reports folder, where a layout's pictures are kept");
    };
    // Goes through UTF-16 because a path made from a narrow string would be read in the system's
    // own encoding on Windows, not as UTF-8.
    const fs::path relative(QString::fromStdString(name).toStdU16String());
    const fs::path file = (pictureFolder_ / relative).lexically_normal();
    const fs::path within = file.lexically_relative(pictureFolder_.lexically_normal());
    // Joining a rooted path replaces the folder, so roots are checked on the name itself. The rest
    // is judged after normalizing: "a/../b.png" becomes "b.png" and passes, while "../b.png" still
    // begins with ".." and is refused.
    if (relative.has_root_name() || relative.has_root_directory() || within.empty() || *within.begin() == "..")
        throw refuse();
    if (pictureFolder_.empty())
        return {};
    // A link inside the folder may still point out of it.
    std::error_code unreadable;
    const fs::path real = fs::weakly_canonical(file, unreadable);
    const fs::path folder = fs::weakly_canonical(pictureFolder_, unreadable);
    if (unreadable)
        return {};
    // Both paths have their links resolved. If only the file's were, a picture folder that is
    // itself reached through a link would seem not to contain its own pictures.
    if (const fs::path inside = real.lexically_relative(folder); inside.empty() || *inside.begin() == "..")
        throw refuse();
    return QImage(QFile(real).fileName());
}

/// The child whose columns a total reads, unless the place is already among that child's rows.
std::optional<RowSet> ReportData::childUnder(const Total& total, const Place& place)
{
    if (!total.argument)
        return std::nullopt;
    for (const std::string& name : total.argument->names) {
        const std::string_view owner = splitName(name).first;
        // Only a link to many rows moves the total to other rows. A column of any other link is
        // looked up for each row that the total already covers.
        if (const Report::Link* linked = link(owner); linked && linked->many && !placeWithin(owner, &place))
            return childRows(owner, place);
    }
    return std::nullopt;
}

// The range depends on the kind. In a group with first 3 and end 8, at row 4, a grand total covers
// the whole set, a running total rows 3 and 4, and the other kinds rows 3 to 7.
Value ReportData::total(const Total& total, const Place& place)
{
    if (const std::optional<RowSet> child = childUnder(total, place))
        return fold(total, Place::whole(*child), 0, child->rows.size());

    const bool isGrand = total.kind == Total::Kind::Grand;
    const bool isRunning = total.kind == Total::Kind::Running;
    const std::size_t first = isGrand ? 0 : place.first;
    const std::size_t end =
        isGrand ? place.set->rows.size() : std::min(place.end, isRunning ? place.row + 1 : place.end);

    // The reference stays valid even if evaluating the argument adds other totals, since an
    // unordered_map does not move its elements when it grows.
    CachedTotal& cached = totals_[&total];
    const bool sameStart = cached.serial == place.set->serial && cached.first == first;
    // A running total that moves forward adds only the new rows: cached up to end 5, it folds just
    // row 5 to reach end 6. Any other change of range is folded afresh.
    if (sameStart && isRunning && cached.end < end)
        cached.value = cached.value.number() + fold(total, place, cached.end, end).number();
    else if (!sameStart || cached.end != end)
        cached.value = fold(total, place, first, end);
    cached = {place.set->serial, first, end, cached.value};
    return cached.value;
}

Value ReportData::fold(const Total& total, const Place& place, std::size_t first, std::size_t end)
{
    using enum Total::Kind;
    // Without an argument the result is the number of rows, whatever the kind.
    if (!total.argument)
        return end - first;
    if (total.kind == Highest || total.kind == Lowest) {
        // Also evaluated when the range is empty; a column read past the last row gives its blank.
        Value best = value(*total.argument, place.at(first));
        for (std::size_t row = first + 1; row < end; ++row) {
            const Value other = value(*total.argument, place.at(row));
            best = total.kind == Highest ? std::max(best, other) : std::min(best, other);
        }
        return best;
    }
    Decimal sum;
    for (std::size_t row = first; row < end; ++row) {
        const Value term = value(*total.argument, place.at(row));
        // Flags and empty values add 1 or 0 under every kind that reaches this loop, so the sum of
        // a flag column counts the rows where it is not empty.
        if (total.kind == Count || term.type() == Value::Type::Flag || term.empty())
            sum += term.empty() ? 0 : 1;
        else if (term.type() == Value::Type::Number)
            sum += term.number();
        else
            throw Refusal("\"" + total.argument->expression.source() + "\" is not a number and cannot be added up");
    }
    // Divides by all rows, including those with an empty term: 4, empty and 6 sum to 10 and
    // average 10 / 3.
    return total.kind == Average ? ratio(sum, end - first) : sum;
}

} // namespace talvs::printing
