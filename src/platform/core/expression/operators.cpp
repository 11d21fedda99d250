/*
 * Carries out comparisons, arithmetic and text matching on two values. apply() picks the work by
 * operation; its comparisons go through compare(), which the built-in functions share, so inlist()
 * and = agree on what is equal. Mostly the type of the left value decides how the right one is
 * read, and a right value that does not fit throws Error when it is asked for as that type. The
 * size and number limits at the end serve the functions too.
 */
#include "platform/core/expression/operators.h"

#include "platform/core/text.h"

namespace talvs::expression {
namespace {

using Type = Value::Type;

bool isCalendar(const Value& value)
{
    return value.type() == Type::Date || value.type() == Type::DateTime;
}

DateTime momentOf(const Value& value)
{
    return value.type() == Type::Date ? DateTime(value.date()) : value.dateTime();
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    // For a text that is empty or all blanks the search gives npos, and npos + 1 wraps round to 0,
    // which leaves "". Tabs and line breaks are kept.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// A date moves by days and a moment by seconds.
Value later(const Value& start, const Value& distance)
{
    // The fraction of the distance is dropped: a date plus 1.5 moves by one day.
    if (start.type() == Type::Date)
        return start.date() + wholeNumber(distance);
    return start.dateTime().plusSeconds(distance.number().whole());
}

Value add(const Value& a, const Value& b)
{
    if (a.type() == Type::Text) {
        checkTextSize(a.text().size() + b.text().size());
        return a.text() + b.text();
    }
    if (isCalendar(a))
        return later(a, b);
    // A distance may stand on either side, so 5 + date equals date + 5. Two dates cannot be added:
    // the second is asked for its number and throws.
    return isCalendar(b) ? later(b, a) : Value(a.number() + b.number());
}

Value subtract(const Value& a, const Value& b)
{
    // A number minus a date ends here and throws, unlike the sum, which works in both orders.
    if (!isCalendar(a))
        return a.number() - b.number();
    if (!isCalendar(b))
        return later(a, -b.number());
    if (a.type() == Type::Date && b.type() == Type::Date)
        return a.date() - b.date();
    // Reached when at least one side is a moment; a plain date beside it counts from its midnight.
    return momentOf(a) - momentOf(b);
}

Value divide(Operation operation, Decimal dividend, Decimal divisor, ZeroDivisor zeroDivisor)
{
    // With any other setting a zero divisor goes on to the Decimal operators below.
    if (divisor == 0 && zeroDivisor == ZeroDivisor::GivesZero)
        return 0;
    return operation == Operation::Divide ? dividend / divisor : dividend % divisor;
}

/// Where the character after the one at `at` begins: a character of UTF-8 is a lead byte and its continuations.
std::size_t nextCharacter(std::string_view text, std::size_t at)
{
    // Continuation bytes have the top bits 10. In "é", the bytes C3 A9, the step from 0 passes A9
    // and stops at 2.
    for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;)
        ++at;
    return at;
}

} // namespace

bool like(std::string_view text, std::string_view pattern)
{
    text = withoutTrailingBlanks(text);
    pattern = withoutTrailingBlanks(pattern);
    // Greedy, going back only to the last % when a later part fails: no pattern matches twice over.
    std::size_t t = 0;
    std::size_t p = 0;
    std::optional<std::size_t> afterPercent;
    std::size_t resumed = 0;
    while (t < text.size()) {
        // Tested before the literal match, or a % in the text would use up the wildcard as an
        // ordinary character.
        if (p < pattern.size() && pattern[p] == '%') {
            afterPercent = ++p;
            resumed = t;
        } else if (p < pattern.size() && pattern[p] == '_') {
            t = nextCharacter(text, t);
            ++p;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++t;
            ++p;
        } else if (afterPercent) {
            // Lets the last % take one character more and tries the rest again. For "abcbd" and
            // "a%bd" the first b fails at c, so the start moves from 1 to 2, then to 3, where "bd"
            // fits.
            t = resumed = nextCharacter(text, resumed);
            p = *afterPercent;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may be nothing but %, which can stand
    // for no characters.
    return pattern.find_first_not_of('%', p) == std::string_view::npos;
}

std::strong_ordering compare(const Value& a, const Value& b)
{
    switch (a.type()) {
    case Type::Text:
        return withoutTrailingBlanks(a.text()) <=> withoutTrailingBlanks(b.text());
    case Type::Number:
        return a.number() <=> b.number();
    case Type::Flag:
        return a.flag() <=> b.flag();
    default:
        return momentOf(a) <=> (b.type() == Type::DateTime ? b.dateTime() : DateTime(b.date()));
    }
}

Value apply(Operation operation, const Value& a, const Value& b, ZeroDivisor zeroDivisor)
{
    switch (operation) {
    case Operation::Equal:
        return compare(a, b) == 0;
    case Operation::Identical:
        // Differs from = for texts alone: "a" = "a " holds and "a" == "a " does not, since the
        // blanks count here.
        return a.type() == Type::Text ? a.text() == b.text() : compare(a, b) == 0;
    case Operation::Unequal:
        return compare(a, b) != 0;
    case Operation::Less:
        return compare(a, b) < 0;
    case Operation::AtMost:
        return compare(a, b) <= 0;
    case Operation::Greater:
        return compare(a, b) > 0;
    case Operation::AtLeast:
        return compare(a, b) >= 0;
    case Operation::Within:
        // A blank code is not one of the codes in "ABC".
        return contains(b.text(), a.text()) && !a.text().empty();
    case Operation::Like:
        return like(a.text(), b.text());
    case Operation::Add:
        return add(a, b);
    case Operation::Subtract:
        return subtract(a, b);
    case Operation::Multiply:
        return a.number() * b.number();
    default:
        // Takes whatever is not listed above and treats it as a remainder unless it is Divide, so
        // And, Or and the other tree operations must not be passed in.
        return divide(operation, a.number(), b.number(), zeroDivisor);
    }
}

void checkTextSize(std::size_t bytes)
{
    // Counts bytes, not characters, and exactly 1,000,000 still passes.
    constexpr std::size_t longestText = 1'000'000;
    if (bytes > longestText)
        throw Error("The text is too long.");
}

int wholeNumber(const Value& value)
{
    constexpr int largest = 1'000'000'000;
    // Tested before the cast, so that the result fits an int, which reaches a little over two
    // billion.
    if (value.number().abs() > largest)
        throw Error("A number is too large.");
    return static_cast<int>(value.number().whole());
}

} // namespace talvs::expression
