/*
 * Shows the rows of a cursor to Qt as a table. The constructor pairs each described column with
 * its stored one, and catchUp() then brings the row count, the revision and the columns' kinds up
 * to date. Qt's questions go through read(), which fetches the row and keeps exceptions out of the
 * painting, to cell() or flags(). Sorting and finding work on the same columns. The cursor may go
 * before the model, so methods that Qt or a refresh may call at such a time test cursor() first.
 */
#include "platform/forms/grid/model.h"

#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"
#include "platform/store/term_node.h"
#include "platform/store/term_tools.h"

#include <QTimer>

namespace talvs::grid {
namespace {

/// So many rows are searched as they are shown; a longer table is searched by a query.
constexpr int fewRows = 2'000;
constexpr int rowsSampled = 20;

// Serves the columns that have no stored one to take a format from.
EntryFormat formatOf(Kind kind)
{
    if (kind == Kind::Number)
        return EntryFormat::of(Value(Decimal()));
    return {.kind = kind, .width = kind == Kind::Integer ? 9 : 0};
}

Value::Type typeOf(Kind kind)
{
    return ColumnInfo{.kind = kind}.blank().type();
}

/// The column of a term such as upper(name); null when it reads several.
const ColumnInfo* columnIn(const Term& term, const RecordType& type)
{
    // upper(trimmed(name)) is followed down through both functions to name. A term that joins two
    // columns has two operands, and a constant has none, so both give null.
    const Term::Node& node = term.node();
    if (node.column)
        return type.find(*node.column);
    return node.operands.size() == 1 ? columnIn(node.operands.front(), type) : nullptr;
}

// The column's own tone comes first, and the row's counts where that is Normal. When both are, the
// empty QVariant leaves the colour to the view.
QVariant colourOf(const OfRow<Tone>& own, const OfRow<Tone>& ofRow, const Record& row, QColor (*colour)(Tone))
{
    Tone tone = own ? own(row) : Tone::Normal;
    if (tone == Tone::Normal && ofRow)
        tone = ofRow(row);
    return tone == Tone::Normal ? QVariant() : colour(tone);
}

QVariant tipOf(const ShownColumn& column)
{
    std::string tip = column.tip;
    // A tip that already speaks of the right click, such as "Right click to copy", is not given a
    // second line about it.
    if (column.onRightClick && !contains(lower(tip), "right"))
        tip = joinedFilled({tip, "Right click: " + column.rightClickName}, "\n");
    return tip.empty() ? QVariant() : toQt(tip);
}

// Checked when the model is built, because a failure while painting could only be told afterwards.
void requireSuitable(const RecordType& type, const auto&... functions)
{
    if (!(functions.suits(type) && ...))
        throw Error("A function of a grid takes another kind of row than the grid's cursor holds.");
}

} // namespace

ShownColumn::ShownColumn(const GridColumn& described, const RecordType& type)
    : Options(described.options()), info(stored ? &type[*stored] : nullptr), wishes(format)
{
    requireSuitable(type, value, editableIf, enabledIf, tone, wash, bold);
    // The stored column decides the kind, whatever the description says. With neither, `kind`
    // stays empty and the text format is provisional, until learnKinds() finds a value to go by.
    if (info)
        kind = info->kind;
    adopt(info ? EntryFormat::of(*info) : formatOf(kind.value_or(Kind::Text)));
}

void ShownColumn::adopt(const EntryFormat& natural)
{
    // A negative wish means none: with a natural width of 8, a wish of -1 gives 8 and a wish of 5
    // gives 5. `wishes` is left alone, so that another natural format can be adopted later.
    format.kind = natural.kind;
    format.width = wishes.width < 0 ? natural.width : wishes.width;
    format.places = wishes.places < 0 ? natural.places : wishes.places;
    format.settleNumberMask();
}

std::string ShownColumn::display(const Value& held) const
{
    // A listed choice shows its caption. Another value is shown in the column's format if it has
    // that type, and otherwise in a format of its own, as text in a column of numbers would be.
    if (const auto choice = std::ranges::find(listed, held, &Choice::value); choice != listed.end())
        return choice->caption;
    return (held.type() == typeOf(format.kind) ? format : EntryFormat::of(held)).display(held);
}

Qt::Alignment ShownColumn::alignment() const
{
    if (centred || isButton || isCheck())
        return Qt::AlignHCenter;
    // A column with choices shows captions, so even its numbers are aligned as text.
    return format.isNumeric() && !choices ? Qt::AlignRight : Qt::AlignLeft;
}

Model::Model(Grid::Options options, Action moved, QObject* parent)
    : QAbstractTableModel(parent), options_(std::move(options))
{
    const RecordType& type = options_.cursor->type();
    requireSuitable(type, options_.editableIf, options_.rowTone, options_.rowWash);
    for (const GridColumn& described : std::exchange(options_.columns, {}))
        columns_.emplace_back(described, type);

    // Either may go first. The cursor alone keeps `life` alive, as part of its listener.
    const auto life = std::make_shared<Action>(std::move(moved));
    cursorLife_ = life;
    // The QPointer becomes null with the model, so a cursor that lives longer calls nothing.
    options_.cursor->onMove([life, model = QPointer<QObject>(this)] {
        if (model)
            (*life)();
    });
}

// Asks the column's function anew at each call and keeps the answer for display(). The reference
// is to that kept list, which the next call for the column replaces.
const Choices& Model::choicesOf(int position)
{
    ShownColumn& shown = columns_[position];
    if (shown.choices)
        shown.listed = shown.choices();
    return shown.listed;
}

bool Model::catchUp()
{
    // Done before the revision is compared, so that the count is right even when nothing else is
    // new, and 0 once the cursor has gone.
    resize(cursor() ? cursor()->count() : 0);
    if (!cursor() || revision_ == cursor()->revision())
        return false;
    // Captions are needed from the first painting on. Later the lists are fetched again when a
    // cell is opened.
    if (!revision_)
        for (int position = 0; position < columnCount(); ++position)
            choicesOf(position);
    revision_ = cursor()->revision();
    // Comes after resize(), as it samples no more than rows_ rows.
    learnKinds();
    return true;
}

/// Rows come and go at the end, which unlike a reset keeps the scroll position and the columns' widths.
void Model::resize(int rows)
{
    if (rows > rows_) {
        // Qt takes the first and last row inclusively: going from 5 rows to 8 inserts 5 to 7, and
        // from 5 to 3 removes 3 to 4. rows_ has to change between the begin and end calls.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

/// A lambda that returns a Value does not say of what kind. Empty text may stand for a missing amount or date.
void Model::learnKinds()
{
    for (ShownColumn& shown : columns_) {
        // The first value that is not empty settles the kind for good. If the first 20 rows hold
        // none, the column is tried again at the next revision.
        for (int position = 0; !shown.kind && position < std::min(rows_, rowsSampled); ++position) {
            const Value sample = shown.valueIn(cursor()->at(position));
            if (sample != Value()) {
                shown.adopt(EntryFormat::of(sample));
                shown.kind = shown.format.kind;
            }
        }
    }
}

bool Model::isEditable(const Record& row, int position) const
{
    const ShownColumn& shown = columns_[position];
    // A column's condition replaces the grid's instead of adding to it, so a read-only column
    // stays so in an editable grid. With no condition at all the cell is not editable.
    const OfRow<bool>& condition = shown.editableIf ? shown.editableIf : options_.editableIf;
    return (shown.info || shown.set) && condition && condition(row) && isEnabled(row, position);
}

bool Model::isEnabled(const Record& row, int position) const
{
    return !columns_[position].enabledIf || columns_[position].enabledIf(row);
}

Order Model::orderOf(int position) const
{
    const ShownColumn& shown = columns_[position];
    // An order given to the column holds even in a grid that is otherwise unsorted. An empty
    // result means that the heading does not sort.
    if (shown.order)
        return *shown.order;
    if (!options_.sortable || !shown.info || shown.info->kind == Kind::Memo)
        return {};
    return {SortKey(col(*shown.stored))};
}

int Model::sortedColumn() const
{
    if (!cursor() || cursor()->userView().order || cursor()->order().empty())
        return -1;
    const Term& sortedBy = cursor()->order().front().term;
    const ColumnInfo* sorted = columnIn(sortedBy, cursor()->type());
    for (int position = 0; position < columnCount(); ++position) {
        const Order own = orderOf(position);
        // The same term matches by its node, and a different one by the column beneath it, so an
        // order by upper(name) marks the column name. `sorted` must not be null, or two terms
        // without a single column would match each other.
        if (!own.empty() && (&own.front().term.node() == &sortedBy.node() ||
                             (sorted && sorted == columnIn(own.front().term, cursor()->type()))))
            return position;
    }
    return -1;
}

bool Model::findRow(int position, const std::string& beginning) const
{
    const ShownColumn& shown = columns_[position];
    const std::string sought = upper(beginning);
    if (cursor()->isStored() && cursor()->count() > fewRows) {
        if (shown.info && shown.info->kind == Kind::Text)
            return findStoredBeginning(*shown.info, col(*shown.stored), sought);
        // Numbers are sought whole in a long table: typing 12 finds 12 but not 123. Columns that
        // are neither text nor numbers find nothing here.
        const std::optional<Decimal> number = Decimal::parse(sought);
        return shown.info && shown.format.isNumeric() && number && cursor()->find(col(*shown.stored) == *number);
    }
    const auto begins = [&](const std::string& text) { return upper(trimmedLeft(text)).starts_with(sought); };
    for (int row = 0; row < cursor()->count(); ++row) {
        const Value held = shown.valueIn(cursor()->at(row));
        // Without choices the plain value is tried as well, so that a number is found with or
        // without the column's formatting. With choices only the caption counts, as that is what
        // the user sees.
        if (begins(shown.display(held)) || (!shown.choices && begins(held.display()))) {
            cursor()->moveTo(row);
            return true;
        }
    }
    return false;
}

bool Model::findStoredBeginning(const ColumnInfo& info, const Term& text, const std::string& sought) const
{
    const Term begins = upper(trimmed(text)).startsWith(sought);
    // Without an index that leads with the text each range would be a pass of its own. A long list that is not a
    // table's asks its own store, which knows.
    const TableInfo* table = cursor()->table();
    // Only an index whose first term is the bare column counts; one that leads with upper(name)
    // does not.
    const bool seeks = !table || std::ranges::any_of(table->indexes(), [&](const Index& index) {
        return index.front().node().column && table->type().find(*index.front().node().column) == &info;
    });
    const std::vector<Term> ranges = seeks ? rangesBeginningInCapitals(text, sought) : std::vector<Term>{};
    if (ranges.empty())
        return cursor()->find(begins);
    // Rows in the text's own order: the first that begins so lies in the first range that holds one.
    const Order& order = cursor()->order();
    const Term::Node* first = order.empty() || cursor()->userView().order ? nullptr : &order.front().term.node();
    // any_of() stops at the first range in which find() succeeds and has moved the cursor, so the
    // ranges must come in ascending order. Each is joined with `begins`, which alone decides
    // whether a row matches.
    if (first && first->column && !order.front().descending && cursor()->type().find(*first->column) == &info)
        return std::ranges::any_of(ranges, [&](const Term& range) { return cursor()->find(range && begins); });
    // In another order the search passes every row before the first that begins so, and all of them when none
    // does; a look in each range tells at once whether one does.
    const auto holdsOne = [&](const Term& range) { return cursor()->holdsAny(range && begins); };
    return std::ranges::any_of(ranges, holdsOne) && cursor()->find(begins);
}

/// Qt reads cells while it paints, when no exception may pass and no message can open. The first failure is told
/// afterwards, unless long work had the database to itself; the refresh that follows such work paints again.
template <class Result, class Reader>
Result Model::read(int position, Reader reader) const
{
    try {
        // Qt may ask for a row that the cursor has lost before resize() has told it so; the answer
        // is then an empty result.
        if (cursor() && position >= 0 && position < cursor()->count())
            return reader(cursor()->at(position));
    } catch (const std::exception&) {
        // The order of the tests matters: a failure during long work does not set hasFailed_, so a
        // later one can still be told. The timer belongs to this model and does not fire once the
        // model is gone.
        if (!ProgressWindow::anyOpen() && !std::exchange(hasFailed_, true))
            QTimer::singleShot(0, this, [failure = std::current_exception()] {
                guard("Showing a grid", [&] { std::rethrow_exception(failure); });
            });
    }
    return {};
}

QVariant Model::data(const QModelIndex& index, int role) const
{
    return read<QVariant>(index.row(), [&](const Record& row) { return cell(row, column(index.column()), role); });
}

QVariant Model::cell(const Record& row, const ShownColumn& shown, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::CheckStateRole: {
        const Value held = shown.valueIn(row);
        // A check column shows a box for a flag and text for anything else, never both in one
        // cell.
        const bool isTick = shown.isCheck() && held.type() == Value::Type::Flag;
        if (role == Qt::CheckStateRole)
            return isTick ? QVariant(held.flag() ? Qt::Checked : Qt::Unchecked) : QVariant();
        return isTick ? QVariant() : toQt(shown.display(held));
    }
    case Qt::ForegroundRole:
        return colourOf(shown.tone, options_.rowTone, row, inkOf);
    case Qt::BackgroundRole:
        return colourOf(shown.wash, options_.rowWash, row, washOf);
    case Qt::FontRole: {
        const bool isBold = shown.bold && shown.bold(row);
        // Without a font of its own the cell takes the view's.
        if (!shown.fixedPitch)
            return isBold ? QVariant(boldFont()) : QVariant();
        QFont font = fixedPitchFont();
        if (isBold)
            font.setWeight(QFont::DemiBold);
        return font;
    }
    case Qt::ToolTipRole:
        return tipOf(shown);
    case Qt::AccessibleDescriptionRole:
        // Tells a screen reader what the cell does, which its caption alone would not.
        return shown.isButton ? "button" : QVariant();
    default:
        return {};
    }
}

QVariant Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() || !cursor())
        return {};
    if (role == Qt::DisplayRole)
        return toQt(column(section).heading());
    if (role != Qt::ToolTipRole)
        return {};
    const ShownColumn& shown = column(section);
    // A right click on the heading takes the place of the column's tip here; the cells still show
    // that tip.
    return shown.onHeaderRightClick ? toQt("Right click: " + shown.headerRightClickName) : tipOf(shown);
}

Qt::ItemFlags Model::flags(const QModelIndex& index) const
{
    const auto ofRow = [&](const Record& row) {
        Qt::ItemFlags flags;
        flags.setFlag(Qt::ItemIsEditable, isEditable(row, index.column()));
        flags.setFlag(responds, isEnabled(row, index.column()));
        return flags;
    };
    // Every cell stays enabled and selectable for Qt, so that the user can move onto one that does
    // not respond; `responds` carries that answer instead. If the row cannot be read, the cell is
    // neither editable nor responding.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | read<Qt::ItemFlags>(index.row(), ofRow);
}

} // namespace talvs::grid
