// What each operation of a term means: the type of its result, and its value over a row in memory.

#include "platform/core/text.h"
#include "platform/store/member.h"
#include "platform/store/term_node.h"

#include <algorithm>

namespace talvs {
namespace store {
namespace {

ColumnInfo typeOfKind(Kind kind, int width = 0, int places = 0)
{
    return {"", kind, width, places};
}

void require(bool suits)
{
    if (!suits)
        throw Error("A condition or an order mixes values of different types.");
}

// The allowed pairs are two numbers, a date with a whole number after it, two dates subtracted,
// and two texts joined. Any other pair throws, a number followed by a date included.
ColumnInfo typeOfArithmetic(Operation operation, const ColumnInfo& a, const ColumnInfo& b)
{
    if (isNumeric(a.kind) && isNumeric(b.kind)) {
        const bool whole = a.kind == Kind::Integer && b.kind == Kind::Integer;
        // Integer only when both sides are; otherwise the larger number of places is kept, so 2
        // places plus 0 places gives 2.
        return typeOfKind(whole ? Kind::Integer : Kind::Number, 0, std::max(a.places, b.places));
    }
    if (a.kind == Kind::Date && isNumeric(b.kind) && b.places == 0)
        return typeOfKind(Kind::Date);
    if (a.kind == Kind::Date && b.kind == Kind::Date && operation == Operation::Minus)
        return typeOfKind(Kind::Integer);
    require(isString(a.kind) && isString(b.kind) && operation == Operation::Plus);
    // Widths add up, 10 and 5 to 15, but if either side has no limit (0) the result has none.
    return typeOfKind(Kind::Text, a.width > 0 && b.width > 0 ? a.width + b.width : 0);
}

Value arithmetic(Operation operation, const Value& a, const Value& b)
{
    const bool adding = operation == Operation::Plus;
    if (a.type() == Value::Type::Text && adding)
        return a.text() + b.text();
    // Joined text has been dealt with above, so what is not a date here is taken as a number.
    if (a.type() != Value::Type::Date)
        return adding ? a.number() + b.number() : a.number() - b.number();
    if (b.type() == Value::Type::Date && !adding)
        return a.date() - b.date();
    return adding ? a.date() + b.as<int>() : a.date() - b.as<int>();
}

// Values of one type compare directly. A date and a moment compare by day alone, so a date equals
// each moment within it, and any other mix throws.
std::strong_ordering order(const Value& a, const Value& b)
{
    if (a.type() == b.type())
        return a <=> b;
    const auto day = [](const Value& value) {
        require(value.type() == Value::Type::Date || value.type() == Value::Type::DateTime);
        return value.type() == Value::Type::Date ? value.date() : value.dateTime().date();
    };
    return day(a) <=> day(b);
}

} // namespace

bool holds(Operation comparison, std::strong_ordering order)
{
    switch (comparison) {
    case Operation::Equal:
        return order == 0;
    case Operation::NotEqual:
        return order != 0;
    case Operation::Less:
        return order < 0;
    case Operation::LessOrEqual:
        return order <= 0;
    case Operation::Greater:
        return order > 0;
    // Stands for GreaterOrEqual, so callers must pass nothing but a comparison.
    default:
        return order >= 0;
    }
}

ColumnInfo typeOfConstant(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Text:
        return typeOfKind(Kind::Text, length(value.text()));
    case Value::Type::Flag:
        return typeOfKind(Kind::Flag);
    case Value::Type::Date:
        return typeOfKind(Kind::Date);
    case Value::Type::DateTime:
        return typeOfKind(Kind::DateTime);
    default:
        // Counts up until cutting the number to that many places changes nothing: 12.50 stops at 1
        // and is a Number, 7 stops at 0 and is an Integer.
        int places = 0;
        while (value.number().truncated(places) != value.number())
            ++places;
        return typeOfKind(places == 0 ? Kind::Integer : Kind::Number, 0, places);
    }
}

void requireComparable(Kind a, Kind b)
{
    const auto isDay = [](Kind kind) { return kind == Kind::Date || kind == Kind::DateTime; };
    require(valueType(a) == valueType(b) || (isDay(a) && isDay(b)));
}

// Expects the operands' types in the order of the node's operands. Column is not handled here,
// because its type comes from the record type; typeOf() answers it before it would call this.
ColumnInfo typeOfResult(const Term::Node& node, const std::vector<ColumnInfo>& operands)
{
    switch (node.operation) {
    case Operation::Constant:
        return typeOfConstant(node.constant);
    case Operation::RowId:
        return typeOfKind(Kind::Integer);
    case Operation::Plus:
    case Operation::Minus:
        return typeOfArithmetic(node.operation, operands[0], operands[1]);
    case Operation::Upper:
    case Operation::Trimmed:
        require(isString(operands[0].kind));
        return typeOfKind(operands[0].kind, operands[0].width);
    case Operation::Left:
        require(isString(operands[0].kind));
        return typeOfKind(Kind::Text, node.count);
    case Operation::DigitsFrom:
        require(isString(operands[0].kind));
        // A text cannot have more digits than characters, so its own width is limit enough.
        return typeOfKind(Kind::Text, operands[0].width);
    case Operation::Val:
    case Operation::Length:
        require(isString(operands[0].kind));
        return typeOfKind(Kind::Integer);
    case Operation::Contains:
        require(isString(operands[0].kind));
        break;
    case Operation::All:
    case Operation::Any:
    case Operation::Not:
        // Holds for no operands too, which lets the default term through.
        require(std::ranges::all_of(operands, [](const ColumnInfo& type) { return type.kind == Kind::Flag; }));
        break;
    case Operation::InValues:
        // The values are sorted, so if any is of another type, one at an end is.
        require(node.values.empty() || (node.values.front().type() == valueType(operands[0].kind) &&
                                        node.values.back().type() == valueType(operands[0].kind)));
        break;
    // Empty accepts an operand of any kind, and InQuery arrives from typeOf() without operand
    // types, so only comparisons are checked.
    default:
        if (isComparison(node.operation))
            requireComparable(operands[0].kind, operands[1].kind);
    }
    return typeOfKind(Kind::Flag);
}

std::int64_t leadingNumber(std::string_view text)
{
    // For text that is all white space the search finds nothing, and the minimum then removes the
    // whole text, giving 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t number = 0;
    // The cut comes after the sign, and leading zeros use up places as well. Eighteen digits fit
    // in 64 bits, so the sum cannot overflow. "  -12ab" gives -12.
    for (const char digit : text.substr(0, maxDigits)) {
        if (digit < '0' || digit > '9')
            break;
        number = number * 10 + (digit - '0');
    }
    return negative ? -number : number;
}

} // namespace store

Value Term::evaluate(const RecordType& type, const Record& record) const
{
    using store::Operation;
    const Node& node = *node_;
    // Operands are evaluated only when asked for. All and Any therefore stop at the first one that
    // decides, and leave the rest untouched, even a subquery that would throw.
    const auto operand = [&](std::size_t index) { return node.operands[index].evaluate(type, record); };
    const auto isMet = [&](const Term& condition) { return condition.evaluate(type, record).flag(); };

    switch (node.operation) {
    case Operation::Constant:
        return node.constant;
    case Operation::Column:
        return type[*node.column].get(record);
    case Operation::RowId:
        return record.rowId;
    case Operation::All:
        // True when there are no operands, which is how the default term matches every row; Any
        // without operands is false.
        return std::ranges::all_of(node.operands, isMet);
    case Operation::Any:
        return std::ranges::any_of(node.operands, isMet);
    case Operation::Not:
        return !operand(0).flag();
    case Operation::Plus:
    case Operation::Minus:
        return store::arithmetic(node.operation, operand(0), operand(1));
    case Operation::Upper:
        // Picks the helper for plain text, since the function of the same name for terms accepts
        // nothing but a Term.
        return upper(operand(0).text());
    case Operation::Trimmed:
        return trimmed(operand(0).text());
    case Operation::Left:
        // The cut can leave a blank at the end, which stored text never has: the left 3 of "AB CD"
        // is "AB".
        return store::withoutTrailingBlanks(left(operand(0).text(), node.count));
    case Operation::DigitsFrom: {
        const std::string digits = digitsOf(operand(0).text());
        // From place 3 on, "12345" gives "345". A place past the last digit gives empty text,
        // where an unclamped substr() would throw.
        return digits.substr(std::min(digits.size(), static_cast<std::size_t>(node.count - 1)));
    }
    case Operation::Val:
        return store::leadingNumber(operand(0).text());
    case Operation::Length:
        return std::int64_t{length(store::withoutTrailingBlanks(operand(0).text()))};
    case Operation::Contains:
        // Qualified because the member Term::contains would otherwise hide the free function.
        return talvs::contains(operand(0).text(), operand(1).text());
    case Operation::Empty: {
        const Value value = operand(0);
        // Text made of blanks alone counts as empty.
        return value.type() == Value::Type::Text ? store::withoutTrailingBlanks(value.text()).empty() : value.empty();
    }
    case Operation::InValues:
        // Relies on the ascending order that Term::in() gives the list.
        return std::ranges::binary_search(node.values, operand(0));
    case Operation::InQuery:
        throw Error("A condition that holds a query cannot be tested on rows in memory.");
    default:
        // Only the six comparisons are left here, as holds() requires.
        return store::holds(node.operation, store::order(operand(0), operand(1)));
    }
}

} // namespace talvs
