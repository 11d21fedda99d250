#pragma once

#include "platform/store/query.h"

namespace talvs {

namespace store {

enum class Operation {
    Constant,
    Column,
    RowId,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    All, // of any number of conditions
    Any,
    Not,
    Plus,
    Minus,
    Upper,
    Trimmed,
    Left,
    DigitsFrom,
    Val,
    Length, // of a text in characters, its trailing blanks left out
    Contains,
    Empty,
    InValues,
    InQuery, // the operands are the outer and the inner term
};

constexpr bool isComparison(Operation operation)
{
    return operation >= Operation::Equal && operation <= Operation::GreaterOrEqual;
}

/// Whether a comparison holds between two things that stand in that order.
bool holds(Operation comparison, std::strong_ordering order);

/// A constant's kind, and no more places than it needs.
ColumnInfo typeOfConstant(const Value& value);
/// The kind, width and places of an operation's result. Throws Error when the operands do not suit it.
ColumnInfo typeOfResult(const Term::Node& node, const std::vector<ColumnInfo>& operands);
/// Throws Error unless the two can be compared. A date and a moment can: by their days.
void requireComparable(Kind a, Kind b);

/// What val() of a term gives: after white space and a sign, the first 18 digits.
std::int64_t leadingNumber(std::string_view text);

} // namespace store

struct Term::Node {
    store::Operation operation;
    std::vector<Term> operands;
    Value constant;
    std::optional<ColumnRef> column;
    int count = 0;                      // of Left; the first place of DigitsFrom
    std::vector<Value> values;          // of InValues, ascending
    std::optional<Selection> selection; // of InQuery
};

} // namespace talvs
