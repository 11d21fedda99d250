/*
 * Turns the nodes of a parsed TOML file into texts, formulas, options and table cells, and refuses
 * wrong input with the file name and line. The formulas it reads end up in note, which adds them
 * to the layout's uses with their role, format and current child. That child is shared state:
 * inChild sets it while a callback runs, so whatever belongs to a child has to be read inside that
 * callback.
 */
#include "platform/printing/layout/value_reader.h"

#include "platform/core/text.h"

namespace talvs::printing {
namespace {

constexpr double longestInches = 40;

int lineOf(const toml::node& node)
{
    return std::max(1, static_cast<int>(node.source().begin.line));
}

Text sumOf(const Text::Piece& piece, int line)
{
    // "sum(0)" serves as a mould: its only total gets the column's own formula in place of the 0,
    // so no source text has to be put together again. The column's format goes along, and the
    // total is shown like the values above it.
    auto sum = std::make_shared<Formula>(*Formula::parse("sum(0)", line));
    sum->totals.front().argument = piece.value;
    return {.lines = {{{.value = sum, .format = piece.format}}}};
}

} // namespace

void ValueReader::fail(const Node& node, const std::string& problem) const
{
    throw LayoutError(layout_.fileName, lineOf(node), problem);
}

// Gives the parser the node's line and turns its Refusal into a LayoutError that names the file.
// Since fail never returns, the catch branch needs no value.
template <class Parse>
auto ValueReader::parsed(const Node& node, Parse parse) const
{
    try {
        return parse(lineOf(node));
    } catch (const Refusal& refusal) {
        fail(node, refusal.what());
    }
}

const toml::table& ValueReader::table(const Node& node, const std::string& keys) const
{
    if (!node.is_table())
        fail(node, "a [table] is expected here");
    const std::vector<std::string> known = split(keys, ' ');
    for (const auto& [key, value] : *node.as_table()) {
        // The comparison is exact: where "width" is allowed, "Width" is refused. The error carries
        // the line of the offending value, not that of the table.
        if (std::ranges::find(known, key.str()) == known.end())
            fail(value, "\"" + std::string(key.str()) + "\" is not one of the keys here: " + joined(known, ", "));
    }
    return *node.as_table();
}

std::vector<const ValueReader::Node*> ValueReader::list(const Node* node) const
{
    if (!node)
        return {};
    // The pointers lead into the parsed tree, so the result must not outlive it.
    if (!node->is_array())
        return {node};
    std::vector<const Node*> elements;
    for (const Node& element : *node->as_array())
        elements.push_back(&element);
    return elements;
}

std::string ValueReader::string(const Node& node) const
{
    if (!node.is_string())
        fail(node, "a text in quotes is expected here");
    return node.as_string()->get();
}

bool ValueReader::flag(const Node& node) const
{
    if (!node.is_boolean())
        fail(node, "true or false is expected here");
    return node.as_boolean()->get();
}

double ValueReader::number(const Node& node, double lowest, double highest) const
{
    const std::optional<double> number = node.is_number() ? node.value<double>() : std::nullopt;
    // TOML allows nan as a number. Every comparison with it is false, so this form of the test
    // refuses it, which testing for too low or too high would not.
    if (!number || !(lowest <= *number && *number <= highest))
        fail(node, QString("a number from %1 to %2 is expected here").arg(lowest).arg(highest).toStdString());
    return *number;
}

double ValueReader::inches(const Node& node) const
{
    return number(node, 0, longestInches) * inch;
}

Text ValueReader::text(const Node* node)
{
    if (!node)
        return {};
    std::vector<std::string> lines;
    for (const Node* line : list(node))
        lines.push_back(string(*line));
    // The elements of a list become the lines of one text, which is parsed in one go, with the
    // line where the list begins.
    return noted(parsed(*node, [&](int line) { return Text::parse(joined(lines, "\n"), line); }), Use::Role::Shown);
}

Text ValueReader::value(const Node& node, Use::Role role)
{
    const std::string source = string(node);
    return noted(parsed(node, [&](int line) { return Text::parseValue(source, line); }), role);
}

// The source may be just a part of the node's string, as after "if" in an option; the node itself
// only supplies the position for errors.
FormulaPtr ValueReader::formula(const Node& node, std::string_view source, Use::Role role)
{
    FormulaPtr formula = parsed(node, [&](int line) { return Formula::parse(source, line); });
    note(formula, {}, role);
    return formula;
}

FormulaPtr ValueReader::condition(const Node* node)
{
    // A missing key gives a null formula, which means that there is no condition.
    return node ? formula(*node, string(*node), Use::Role::Condition) : nullptr;
}

Options ValueReader::options(std::span<const Node* const> nodes, const Text& totalled)
{
    constexpr std::string_view totalIs = "total=";
    Options options;
    for (const Node* node : nodes) {
        // One string may hold several options. "if" and "total=" take all that is left of it,
        // blanks included, so they have to come last: "right total=a + b" first sets the alignment
        // and then parses "a + b" as the total. The break ends only this string, and the next node
        // is still read.
        for (std::string rest = trimmed(string(*node)); !rest.empty();) {
            const std::string word = rest.substr(0, rest.find(' '));
            if (word == "if") {
                options.condition = formula(*node, rest.substr(word.size()), Use::Role::Condition);
                break;
            }
            if (word.starts_with(totalIs)) {
                const auto parse = [&](int line) { return Text::parseValue(rest.substr(totalIs.size()), line); };
                options.total = noted(parsed(*node, parse), Use::Role::Shown);
                break;
            }
            readOption(*node, word, options, totalled);
            rest = trimmed(rest.substr(word.size()));
        }
    }
    return options;
}

void ValueReader::readOption(const Node& node, const std::string& word, Options& options, const Text& totalled)
{
    static const std::map<std::string, Align> aligns{
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
    static const std::map<std::string, bool Options::*> flags{
        {"bold", &Options::bold}, {"italic", &Options::italic}, {"muted", &Options::muted}, {"white", &Options::white},
        {"mono", &Options::mono}, {"once", &Options::once},     {"wide", &Options::wide},   {"wrap", &Options::wrap},
        {"fill", &Options::fill}, {"dark", &Options::dark}};
    const std::string name = word.substr(0, word.find('='));
    // Text that is not a number reads as 0, so "width", "width=" and "width=x" are all refused
    // here, as is "width=0". Callers apply the unit: width and height are given in inches and
    // multiplied, while size is taken as it stands.
    const auto amount = [&](double highest) {
        const double number = QString::fromStdString(word).section('=', 1).toDouble();
        if (!(number > 0 && number <= highest))
            fail(node, "\"" + word + "\" needs a sensible number, as in " + name + "=4");
        return number;
    };

    if (aligns.contains(word))
        options.align = aligns.at(word);
    else if (flags.contains(word))
        options.*flags.at(word) = true;
    else if (name == "size")
        options.size = amount(2 * inch);
    else if (name == "width")
        options.width = amount(longestInches) * inch;
    else if (name == "height")
        options.height = amount(longestInches) * inch;
    else if (word != "total")
        fail(node, "\"" + word + "\" is not an option");
    else if (const Text::Piece* piece = totalled.loneValue())
        options.total = noted(sumOf(*piece, lineOf(node)), Use::Role::Shown);
    else
        fail(node, "only a column of one value can be added up; give its total as total=VALUE");
}

std::vector<Cell> ValueReader::cells(const Node* node, Use::Role role)
{
    std::vector<Cell> cells;
    for (const Node* entry : list(node)) {
        const std::vector<const Node*> parts = list(entry);
        // An entry that is not a list counts as a list of one and fails here. A single cell
        // therefore needs the outer list too: in ["Label", "value"] alone, each string would be
        // taken for an entry.
        if (parts.size() < 2)
            fail(*entry, "[\"Label\", \"value\"] is expected here");
        Cell cell{.label = text(parts[0]), .value = value(*parts[1], role)};
        // The value has to be read before the options, because a plain "total" adds it up.
        cell.options = options(std::span(parts).subspan(2), cell.value);
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::string ValueReader::inChild(const Node& name, const std::function<void()>& read)
{
    // The outer name is kept and put back after the callback, so calls can be nested and later
    // formulas belong to the outer child again.
    const std::string outer = std::exchange(child_, lower(string(name)));
    layout_.children.emplace(child_, lineOf(name));
    read();
    return std::exchange(child_, outer);
}

Text ValueReader::noted(Text text, Use::Role role)
{
    // Pieces without a value hold no formula and are passed over.
    for (const Text::Piece& piece : text.lines | std::views::join) {
        if (piece.value)
            note(piece.value, piece.format, role);
    }
    return text;
}

void ValueReader::note(const FormulaPtr& formula, const std::string& format, Use::Role role)
{
    using enum Total::Kind;
    // The arguments of totals are noted before the formula that holds them, at any depth. For a
    // shown "sum(x)", x is added as Summed and then the whole as Shown. What a count tests is a
    // Condition. The highest or lowest is itself one of the values, so its argument keeps the
    // format and counts as Shown.
    for (const Total& total : formula->totals) {
        if (total.argument && total.kind == Count)
            note(total.argument, {}, Use::Role::Condition);
        else if (total.kind == Highest || total.kind == Lowest)
            note(total.argument, format, Use::Role::Shown);
        else if (total.argument)
            note(total.argument, {}, Use::Role::Summed);
    }
    layout_.uses.push_back({formula, child_, format, role});
}

} // namespace talvs::printing
