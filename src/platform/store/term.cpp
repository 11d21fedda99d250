/*
 * Builds terms as trees of immutable nodes: each operator or function wraps its operands in a new
 * node, and neither computes a value nor checks a type. Comparisons, value lists and the outer
 * side of a subquery first strip trailing blanks from their constants, so that these match stored
 * text. Conditions joined by && or || are merged into one flat node. Since nodes are constant and
 * shared by pointer, a term can be copied or used in several conditions without copying its tree.
 */
#include "platform/store/term.h"

#include "platform/store/member.h"
#include "platform/store/term_node.h"

#include <algorithm>

namespace talvs {
namespace {

using store::Operation;

Term termOf(Term::Node node)
{
    return Term(std::make_shared<const Term::Node>(std::move(node)));
}

Value withoutTrailingBlanks(Value value)
{
    if (value.type() != Value::Type::Text)
        return value;
    return store::withoutTrailingBlanks(value.text());
}

/// Stored text has no trailing blanks, so neither has a constant that it is compared with.
Term comparand(const Term& term)
{
    const Term::Node& node = term.node();
    return node.operation == Operation::Constant ? Term(withoutTrailingBlanks(node.constant)) : term;
}

Term comparison(Operation operation, const Term& a, const Term& b)
{
    return termOf({operation, {comparand(a), comparand(b)}});
}

/// Long chains of && or || are kept flat, since the engines limit how deep a statement may nest.
Term chain(Operation operation, const Term& a, const Term& b)
{
    // With a && b already one All node of two operands, (a && b) && c becomes All{a, b, c}. A
    // default term is an All without operands, so joining it with && adds nothing.
    std::vector<Term> conditions;
    for (const Term* side : {&a, &b}) {
        const Term::Node& node = side->node();
        if (node.operation == operation)
            conditions.insert(conditions.end(), node.operands.begin(), node.operands.end());
        else
            conditions.push_back(*side);
    }
    return termOf({operation, std::move(conditions)});
}

} // namespace

Term::Term()
{
    // Built once and shared by each default term. termOf() goes through the constructor that takes
    // a node, so this does not call itself.
    static const Term noConditions = termOf({Operation::All});
    node_ = noConditions.node_;
}

Term Term::ofConstant(Value value)
{
    return termOf({.operation = Operation::Constant, .constant = std::move(value)});
}

Term Term::ofColumn(const ColumnRef& column)
{
    return termOf({.operation = Operation::Column, .column = column});
}

Term Term::between(const Term& lowest, const Term& highest) const
{
    // Both ends belong to the range, and a lowest above the highest matches no row.
    return *this >= lowest && *this <= highest;
}

Term Term::in(std::vector<Value> values) const
{
    for (Value& value : values)
        value = withoutTrailingBlanks(std::move(value));
    // evaluate() searches the list by halves and typeOfResult() looks only at its two ends, so
    // both need it ascending. Duplicates may stay.
    if (!std::ranges::is_sorted(values))
        std::ranges::sort(values);
    return termOf({.operation = Operation::InValues, .operands = {*this}, .values = std::move(values)});
}

Term Term::startsWith(std::string_view prefix) const
{
    if (prefix.empty())
        return {};
    constexpr const char* lastCharacter = "\U0010FFFF";
    // The lower bound is built directly because operator>= would strip the prefix's trailing
    // blanks. The upper bound ends in the highest code point, so stripping leaves it whole: "AB"
    // gives the texts from "AB" up to "AB" followed by that character.
    const Term inRange =
        termOf({Operation::GreaterOrEqual, {*this, prefix}}) && *this < Term(std::string(prefix) + lastCharacter);
    // "AB" starts with "AB ", as it would if it were padded to its width.
    return prefix.ends_with(' ') ? inRange || *this == Term(prefix) : inRange;
}

Term Term::contains(std::string_view text) const
{
    return termOf({Operation::Contains, {*this, text}});
}

Term Term::empty() const
{
    return termOf({Operation::Empty, {*this}});
}

Term operator==(const Term& a, const Term& b)
{
    return comparison(Operation::Equal, a, b);
}

Term operator!=(const Term& a, const Term& b)
{
    return comparison(Operation::NotEqual, a, b);
}

Term operator<(const Term& a, const Term& b)
{
    return comparison(Operation::Less, a, b);
}

Term operator<=(const Term& a, const Term& b)
{
    return comparison(Operation::LessOrEqual, a, b);
}

Term operator>(const Term& a, const Term& b)
{
    return comparison(Operation::Greater, a, b);
}

Term operator>=(const Term& a, const Term& b)
{
    return comparison(Operation::GreaterOrEqual, a, b);
}

Term operator&&(const Term& a, const Term& b)
{
    return chain(Operation::All, a, b);
}

Term operator||(const Term& a, const Term& b)
{
    return chain(Operation::Any, a, b);
}

Term operator!(const Term& a)
{
    return termOf({Operation::Not, {a}});
}

Term operator+(const Term& a, const Term& b)
{
    return termOf({Operation::Plus, {a, b}});
}

Term operator-(const Term& a, const Term& b)
{
    return termOf({Operation::Minus, {a, b}});
}

Term rowId()
{
    return termOf({Operation::RowId});
}

template <std::same_as<Term> T>
Term upper(const T& text)
{
    return termOf({Operation::Upper, {text}});
}

template <std::same_as<Term> T>
Term trimmed(const T& text)
{
    return termOf({Operation::Trimmed, {text}});
}

template <std::same_as<Term> T>
Term left(const T& text, int count)
{
    // A negative count becomes 0, which gives empty text.
    return termOf({.operation = Operation::Left, .operands = {text}, .count = std::max(count, 0)});
}

template <std::same_as<Term> T>
Term val(const T& text)
{
    return termOf({Operation::Val, {text}});
}

template <std::same_as<Term> T>
Term digitsFrom(const T& text, int first)
{
    // Places count from 1, and evaluate() subtracts 1 to get an offset, which must not fall below
    // zero.
    return termOf({.operation = Operation::DigitsFrom, .operands = {text}, .count = std::max(first, 1)});
}

// The templates are defined only in this file, so callers link against these instances. Their
// constraint admits no type but Term, so one of each is enough.
template Term upper(const Term&);
template Term trimmed(const Term&);
template Term left(const Term&, int);
template Term val(const Term&);
template Term digitsFrom(const Term&, int);

Term AnyQuery::holds(const Term& inner, const Term& outer) const
{
    return termOf({.operation = Operation::InQuery, .operands = {comparand(outer), inner}, .selection = selection_});
}

} // namespace talvs
