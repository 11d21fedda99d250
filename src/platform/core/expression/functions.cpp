/*
 * Keeps the built-in functions of the expression language in one table and answers questions about
 * it. A row's usage text is also data: findFunction() takes the name from it, Function::accepts()
 * the permitted number of arguments, and builtInFunctions() the help. The functions read their
 * arguments by index without counting them, so accepts() has to pass before one is computed; the
 * parser sees to that for written calls. Rows with a null compute name an operation instead. What
 * could grow long goes through checkTextSize().
 */
#include "platform/core/expression/functions.h"

#include "platform/core/expression/operators.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs::expression {
namespace {

using In = const Arguments&;

// A strict order, as min(), max() and between() need. It goes through compare(), so "a" and "a "
// are equal here, and min() or max() returns the first of such equals.
bool before(const Value& a, const Value& b)
{
    return compare(a, b) < 0;
}

// The type of the first argument decides how the choices are compared, and a choice of another
// type throws. The search stops at the first match, so a misfit after it goes unnoticed.
Value inlist(In in)
{
    return std::ranges::any_of(in.values.subspan(1), [&](const Value& each) { return compare(in[0], each) == 0; });
}

char fillOf(In in)
{
    return in.size() > 2 && !in.text(2).empty() ? ascii(in.text(2))[0] : ' ';
}

Value substr(In in)
{
    const int start = in.whole(1);
    // Positions count from 1 and mid() from 0: substr("abcdef", 3, 2) asks for mid("abcdef", 2,
    // 2), "cd". A start below 1 gives "". A negative count becomes 0, because -1 is what tells
    // mid() that no count was given.
    return start < 1 ? "" : mid(in.text(0), start - 1, in.size() > 2 ? std::max(in.whole(2), 0) : -1);
}

Value at(In in)
{
    const std::string_view text = in.text(1);
    // find() would report an empty text at the very beginning, so that case is answered with 0
    // beforehand.
    const auto found = in.text(0).empty() ? std::string_view::npos : text.find(in.text(0));
    // find() counts bytes, while the answer counts characters: in "éb" the b is at byte 2, the
    // text before it is one character long, and the result is 2.
    return found == std::string_view::npos ? 0 : length(text.substr(0, found)) + 1;
}

Value strtran(In in)
{
    const std::string& text = in.text(0);
    const std::string& sought = in.text(1);
    const std::string replacement = in.size() > 2 ? in.text(2) : "";
    // Removing every occurrence first shows how many there are, so the size of the result is known
    // before it is built. For "a-b-c" with "-" replaced by "--", 3 bytes are kept and (5 - 3) / 1
    // * 2 = 4 are added, 7 in all. The division is reached when something was removed, hence with
    // a sought text that is not empty.
    const std::size_t kept = replaced(text, sought, "").size();
    if (kept < text.size())
        checkTextSize(kept + (text.size() - kept) / sought.size() * replacement.size());
    return replaced(text, sought, replacement);
}

Value replicate(In in)
{
    const int times = in.width(1);
    // Has to come before the loop, which would otherwise have built the long text already. A
    // negative count has become 0 in width() and gives "".
    checkTextSize(in.text(0).size() * times);
    std::string result;
    for (int i = 0; i < times; ++i)
        result += in.text(0);
    return result;
}

Value join(In in)
{
    std::vector<std::string> pieces;
    std::size_t size = 0;
    for (const Value& each : in.values.subspan(1)) {
        pieces.push_back(each.display());
        // Checked piece by piece, so that too long a list stops early. A separator is counted
        // after the last piece as well, so this is an upper bound: ", " with "a" and "b" counts 6
        // for the 4 of "a, b".
        checkTextSize(size += pieces.back().size() + in.text(0).size());
    }
    return joinedFilled(pieces, in.text(0));
}

Value chr(In in)
{
    const int code = in.whole(0);
    // Up to 127 a character is a single byte in UTF-8; a higher code cast to char would leave a
    // byte that is no character by itself.
    if (code < 1 || code > 127)
        throw Error("The character code must be from 1 to 127.");
    return std::string(1, static_cast<char>(code));
}

std::string withDollarSign(std::string amount)
{
    // The sign stays in front: "-5.00" becomes "-$5.00".
    return amount.insert(amount.starts_with('-') ? 1 : 0, "$");
}

/// By a picture such as "$9,999.99", right-aligned in its width. A number that needs more room takes it.
std::string pictured(Decimal number, std::string_view picture)
{
    const auto point = picture.find('.');
    // The digits after the point set the decimal places. By "$9,999.99" the number 12.5 has 2
    // places and becomes "12.50", then "$12.50", and is padded with three blanks to the picture's
    // 9 characters.
    const int places = point == std::string_view::npos ? 0 : length(digitsOf(picture.substr(point)));
    std::string text = contains(picture, ",") ? number.grouped(places) : number.text(places);
    if (contains(picture, "$"))
        text = withDollarSign(text);
    // The sign is merely appended, and the number is not multiplied by 100: 7.5 by "99.9%" reads "
    // 7.5%".
    if (picture.ends_with('%'))
        text += '%';
    // The larger of the two widths keeps paddedLeft() from cutting a number that outgrew its
    // picture.
    return paddedLeft(text, std::max(length(picture), length(text)));
}

// Serves text(), format(), transform() and mask(), which differ in how many arguments their usage
// permits. The type of the value chooses the kind of pattern; a flag with a pattern falls through
// to the mask and throws, not being a text.
Value format(In in)
{
    if (in.size() == 1)
        return in[0].display();
    std::string text;
    if (in[0].type() == Value::Type::Number)
        text = pictured(in.number(0), in.text(1));
    else if (in[0].type() == Value::Type::Date)
        text = in[0].date().text(in.text(1));
    else if (in[0].type() == Value::Type::DateTime)
        text = in[0].dateTime().text(in.text(1));
    else
        text = masked(in.text(0), in.text(1));
    checkTextSize(text.size());
    return text;
}

Value date(In in)
{
    // A month or day left out is 1, so date(2026) is January 1, 2026.
    return in.size() == 0 ? in.scope.today() : Date(in.whole(0), in.whole(1, 1), in.whole(2, 1));
}

Value dow(In in)
{
    // No date gives 0, which stays apart from the days 1 to 7.
    return in.date(0).empty() ? 0 : static_cast<int>(in.date(0).weekday()) + 1;
}

// clang-format off
constexpr Function functions[] = {
    {"if(condition, value, ..., otherwise)", "The value after the first true condition", nullptr, Operation::Choose},
    {"iif(condition, value, ..., otherwise)", "The same as if", nullptr, Operation::Choose},
    {"empty(value)", "Blank, zero, false or no date", [](In in) -> Value { return in[0].empty(); }},
    {"between(value, low, high)", "From low to high, both included",
     [](In in) -> Value { return !before(in[0], in[1]) && !before(in[2], in[0]); }},
    {"inlist(value, choice, ...)", "Equal to one of the choices", inlist},
    {"min(value, value, ...)", "The least", [](In in) { return std::ranges::min(in.values, before); }},
    {"max(value, value, ...)", "The greatest", [](In in) { return std::ranges::max(in.values, before); }},

    {"round(number [, places])", "Rounded half away from zero",
     [](In in) -> Value { return in.number(0).rounded(in.whole(1)); }},
    {"int(number)", "Without its fraction", [](In in) -> Value { return in.number(0).truncated(); }},
    {"floor(number)", "Rounded down", [](In in) -> Value { return in.number(0).floor(); }},
    {"ceiling(number)", "Rounded up", [](In in) -> Value { return in.number(0).ceiling(); }},
    {"abs(number)", "Without its sign", [](In in) -> Value { return in.number(0).abs(); }},
    {"mod(number, divisor)", "The remainder", nullptr, Operation::Remainder},
    {"val(text)", "The number at the start of the text", [](In in) -> Value { return val(in.text(0)); }},

    {"len(text)", "The number of characters", [](In in) -> Value { return length(in.text(0)); }},
    {"upper(text)", "In capitals", [](In in) -> Value { return upper(in.text(0)); }},
    {"lower(text)", "In small letters", [](In in) -> Value { return lower(in.text(0)); }},
    {"proper(text)", "Each word with a capital", [](In in) -> Value { return proper(in.text(0)); }},
    {"alltrim(text)", "Without blanks at either end", [](In in) -> Value { return trimmed(in.text(0)); }},
    {"ltrim(text)", "Without leading blanks", [](In in) -> Value { return trimmedLeft(in.text(0)); }},
    {"rtrim(text)", "Without trailing blanks", [](In in) -> Value { return trimmedRight(in.text(0)); }},
    {"trim(text)", "The same as rtrim", [](In in) -> Value { return trimmedRight(in.text(0)); }},
    {"left(text, count)", "The first characters", [](In in) -> Value { return left(in.text(0), in.whole(1)); }},
    {"right(text, count)", "The last characters", [](In in) -> Value { return right(in.text(0), in.whole(1)); }},
    {"substr(text, start [, count])", "The characters from a position, the first being 1", substr},
    {"padl(value, width [, fill])", "Filled on the left, or cut",
     [](In in) -> Value { return paddedLeft(in[0].display(), in.width(1), fillOf(in)); }},
    {"padr(value, width [, fill])", "Filled on the right, or cut",
     [](In in) -> Value { return padded(in[0].display(), in.width(1), fillOf(in)); }},
    {"at(sought, text)", "Where a text first stands in another, or 0", at},
    {"strtran(text, sought [, replacement])", "With every occurrence replaced", strtran},
    {"space(count)", "So many blanks", [](In in) -> Value { return std::string(in.width(0), ' '); }},
    {"replicate(text, count)", "The text repeated", replicate},
    {"chr(code)", "One character; chr(10) starts a new line", chr},
    {"join(separator, value, ...)", "The values that are not blank, trimmed and joined", join},

    {"str(number [, width] [, places])", "A number as text, right-aligned; 10 wide unless given",
     [](In in) -> Value { return fixed(in.number(0), in.width(1, 10), in.width(2)); }},
    {"text(value)", "Any value as a person reads it", format},
    {"money(number [, places])", "1,234.50", [](In in) -> Value { return in.number(0).grouped(in.width(1, 2)); }},
    {"dollars(number [, places])", "$1,234.50",
     [](In in) -> Value { return withDollarSign(in.number(0).grouped(in.width(1, 2))); }},
    {"format(value [, pattern])", "A text by a mask, a number by a picture, a date by a pattern", format},
    {"transform(value [, pattern])", "The same as format", format},
    {"mask(text, mask)", "The same as format", format},

    {"date([year] [, month] [, day])", "That day, or today", date},
    {"year(date)", "The year", [](In in) -> Value { return in.date(0).year(); }},
    {"quarter(date)", "1 to 4", [](In in) -> Value { return in.date(0).quarter(); }},
    {"month(date)", "1 to 12", [](In in) -> Value { return in.date(0).month(); }},
    {"day(date)", "The day of the month", [](In in) -> Value { return in.date(0).day(); }},
    {"dow(date)", "The day of the week, Sunday being 1", dow},
    {"cmonth(date)", "The name of the month", [](In in) -> Value { return in.date(0).monthName(); }},
    {"cdow(date)", "The name of the day", [](In in) -> Value { return in.date(0).weekdayName(); }},
    {"gomonth(date, months)", "So many months later",
     [](In in) -> Value { return in.date(0).plusMonths(in.whole(1)); }},
    {"dtoc(date)", "As the text 12/25/2026", [](In in) -> Value { return in.date(0).text(); }},
    {"dtos(date)", "As the text 20261225, which sorts by date",
     [](In in) -> Value { return padded(in.date(0).text("yyyyMMdd"), 8); }},
    {"ctod(text)", "The date that the text spells, or no date",
     [](In in) -> Value { return Date::parse(in.text(0)).value_or(Date()); }},
    {"ttod(moment)", "The date of a date and time", [](In in) -> Value { return in.date(0); }},
};
// clang-format on

} // namespace

// Because of this the functions that take a date take a moment too, and ttod() needs nothing more.
Date Arguments::date(std::size_t index) const
{
    return values[index].type() == Value::Type::DateTime ? values[index].dateTime().date() : values[index].date();
}

int Arguments::whole(std::size_t index, int omitted) const
{
    return index < size() ? wholeNumber(values[index]) : omitted;
}

// The clamp comes before the check, since a negative count converted to the unsigned size would
// look enormous and be refused.
int Arguments::width(std::size_t index, int omitted) const
{
    const int count = std::max(whole(index, omitted), 0);
    checkTextSize(count);
    return count;
}

bool Function::accepts(std::size_t argumentCount) const
{
    // Commas separate the arguments, so there is one more argument than commas, except that "..."
    // is no argument itself. "substr(text, start [, count])" has 2 commas and 1 bracket: 3 named,
    // 1 optional, so 2 or 3 are accepted. "inlist(value, choice, ...)" accepts 2 or more. A usage
    // text must therefore hold no other comma or "[".
    const bool openEnded = contains(usage, "...");
    const std::size_t named = std::ranges::count(usage, ',') + (openEnded ? 0 : 1);
    const std::size_t optional = std::ranges::count(usage, '[');
    // Pairs of condition and value plus the final otherwise make an odd number: 3, 5, 7.
    if (operation == Operation::Choose && argumentCount % 2 == 0)
        return false;
    return argumentCount >= named - optional && (openEnded || argumentCount <= named);
}

const Function* findFunction(std::string_view name)
{
    // The match is exact and the table is in small letters, as are the names that the scanner
    // delivers. The pointer leads into the constant table, so a tree may keep it.
    const auto found = std::ranges::find(
        functions, name, [](const Function& each) { return each.usage.substr(0, each.usage.find('(')); });
    return found == std::end(functions) ? nullptr : found;
}

} // namespace talvs::expression

std::vector<talvs::FunctionHelp> talvs::builtInFunctions()
{
    std::vector<FunctionHelp> help;
    // Follows the order of the table, so a new row appears in the help, the lookup and the
    // argument check at once.
    for (const auto& function : expression::functions)
        help.push_back({function.usage, function.meaning});
    return help;
}
