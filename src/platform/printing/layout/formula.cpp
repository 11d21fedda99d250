/*
 * Splits a layout's text into literal words and values, and each value into an expression and the
 * totals it needs. Text::parse finds the braces, readValue parts the formula from its format, and
 * Formula::parse cuts out each total and leaves a numbered variable in its place. Formula::total
 * leads from such a variable back to its total. A total's argument goes through Formula::parse
 * again, so totals can nest, each formula numbering its own from 0.
 */
#include "platform/printing/layout/formula.h"

#include "platform/core/text.h"

namespace talvs::printing {
namespace {

constexpr std::string_view totalPrefix = "total__";
constexpr auto none = std::string_view::npos;

bool isQuote(char letter)
{
    return letter == '"' || letter == '\'';
}

// The dot makes a dotted name one word, so the end of "a.sum(" is not taken for a total. The cast
// is needed because isalnum is undefined for negative values.
bool isNameLetter(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.';
}

/// The position just past the quoted text that starts at `from`.
std::size_t pastQuoted(std::string_view source, std::size_t from)
{
    // There is no escape character: the next quote of the same kind closes. An unclosed quote runs
    // to the end, so findOutside then finds nothing.
    const std::size_t closing = source.find(source[from], from + 1);
    return closing == none ? source.size() : closing + 1;
}

/// The first `sought` that is outside quotes and brackets.
std::size_t findOutside(std::string_view source, char sought, std::size_t from = 0)
{
    // A format may hold a lone round bracket, so between braces only braces count.
    const auto [opening, closing] = sought == '}' ? std::pair('{', '}') : std::pair('(', ')');
    for (int depth = 0; from < source.size();) {
        const char letter = source[from];
        // Tested before the depth changes, so a search that starts just inside a bracket stops at
        // its partner. In "pick(a:b):0.00" the colon at 6 is at depth 1 and the one at 9 is
        // returned.
        if (letter == sought && depth <= 0)
            return from;
        depth += (letter == opening) - (letter == closing);
        from = isQuote(letter) ? pastQuoted(source, from) : from + 1;
    }
    return none;
}

std::optional<Total::Kind> totalNamed(std::string_view name)
{
    using enum Total::Kind;
    static const std::map<std::string, Total::Kind> kinds{
        {"sum", Sum},       {"count", Count},     {"avg", Average}, {"highest", Highest},
        {"lowest", Lowest}, {"running", Running}, {"grand", Grand}};
    const auto found = kinds.find(lower(name));
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

/// The source with each total replaced by a variable.
std::string takeTotals(std::string_view source, int line, std::vector<Total>& totals)
{
    std::string rest;
    // Each step takes a quoted text, a whole name or a single character. "sum(amount) / count()"
    // becomes "total__0 / total__1". Whole names keep "checksum(" from matching, and the bracket
    // must follow the name directly.
    for (std::size_t from = 0, to = 0; from < source.size(); from = to) {
        to = isQuote(source[from]) ? pastQuoted(source, from) : from + 1;
        while (isNameLetter(source[from]) && to < source.size() && isNameLetter(source[to]))
            ++to;
        const std::string_view word = source.substr(from, to - from);
        const auto kind = source.substr(to).starts_with('(') ? totalNamed(word) : std::nullopt;
        if (!kind) {
            rest += word;
            continue;
        }
        const std::size_t closing = findOutside(source, ')', to + 1);
        if (closing == none)
            throw Refusal(std::string(word) + "( has no closing bracket");
        const std::string_view argument = source.substr(to + 1, closing - to - 1);
        const bool countsRows = kind == Total::Kind::Count && isBlank(argument);
        // The size before the push is the index the new total will have.
        rest += std::string(totalPrefix) + std::to_string(totals.size());
        totals.push_back({*kind, countsRows ? nullptr : Formula::parse(argument, line)});
        to = closing + 1;
    }
    return rest;
}

void readValue(Text::Piece& piece, std::string_view source, int line)
{
    // Only the first outer colon splits, so "time:hh:mm" has the format "hh:mm".
    const std::size_t colon = findOutside(source, ':');
    piece.value = Formula::parse(source.substr(0, colon), line);
    if (colon != none)
        piece.format = source.substr(colon + 1);
}

} // namespace

FormulaPtr Formula::parse(std::string_view source, int line)
{
    std::vector<Total> totals;
    const Expression expression(takeTotals(source, line, totals));
    std::vector<std::string> names = expression.variables();
    if (!totals.empty())
        std::erase_if(names, [](const std::string& name) { return name.starts_with(totalPrefix); });
    // True for "amount" but not for "amount + 0". Names inside a total's argument belong to that
    // argument's formula, so "sum(amount)" has none here.
    const bool isName = names.size() == 1 && equalsIgnoringCase(names.front(), trimmed(source));
    return std::make_shared<Formula>(expression, std::move(totals), std::move(names), isName, line);
}

const Total* Formula::total(std::string_view variable) const
{
    if (totals.empty() || !variable.starts_with(totalPrefix))
        return nullptr;
    // total__1 gives totals[1], and a number past the end gives null.
    const auto index = static_cast<std::size_t>(val(variable.substr(totalPrefix.size())).whole());
    return index < totals.size() ? &totals[index] : nullptr;
}

Text Text::parse(std::string_view source, int line)
{
    while (source.ends_with('\n'))
        source.remove_suffix(1);
    Text text;
    if (source.empty())
        return text;

    text.lines.emplace_back(1);
    for (std::size_t at = 0; at < source.size(); ++at) {
        Line& current = text.lines.back();
        const char letter = source[at];
        if (letter == '\n') {
            text.lines.emplace_back(1);
            continue;
        }
        // A piece is words and then a value, so whatever follows a value needs a new piece: "Due
        // {a} on {b}" makes two.
        if (current.back().value)
            current.emplace_back();
        // A doubled brace stands for one literal brace, so "{{a}}" prints as {a}. A lone closing
        // brace is kept as it is.
        const bool doubled = (letter == '{' || letter == '}') && source.substr(at + 1).starts_with(letter);
        if (letter != '{' || doubled) {
            current.back().words += letter;
            at += doubled;
            continue;
        }
        const std::size_t closing = findOutside(source, '}', at + 1);
        if (closing == none)
            throw Refusal("a { or a quotation mark is not closed");
        readValue(current.back(), source.substr(at + 1, closing - at - 1), line);
        at = closing;
    }
    return text;
}

Text Text::parseValue(std::string_view source, int line)
{
    // Without a brace the whole source is a formula, so a bare word is a name and not literal
    // text.
    if (isBlank(source) || contains(source, "{"))
        return parse(source, line);
    Text text{.lines = {Line(1)}};
    readValue(text.lines.front().front(), source, line);
    return text;
}

const Text::Piece* Text::loneValue() const
{
    if (lines.size() != 1 || lines.front().size() != 1)
        return nullptr;
    const Piece& piece = lines.front().front();
    return piece.value && piece.words.empty() ? &piece : nullptr;
}

} // namespace talvs::printing
