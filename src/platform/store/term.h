#pragma once

#include "platform/store/record.h"

#include <set>

namespace talvs {

/// Something computed from a row: a column, a constant, a function of others, a condition. The same term gives the
/// same answer in SQLite, in PostgreSQL and over rows in memory.
///
///     col(&Artrans::number) == client && val(col(&Artrans::code)).between(100, 299) && !col(&Artrans::am_updated)
class Term {
public:
    struct Node;

    /// The condition that every row meets.
    Term();
    template <class T>
    requires std::constructible_from<Value, T> Term(T constant) : Term(ofConstant(Value(std::move(constant)))) {}
    template <class T, class R>
    Term(T R::*member) : Term(ofColumn(member))
    {
    }
    explicit Term(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    static Term ofConstant(Value value);
    static Term ofColumn(const ColumnRef& column);

    Term between(const Term& lowest, const Term& highest) const;
    Term within(DateRange range) const { return between(range.first, range.last); }
    /// Any number of values; none matches no row.
    Term in(std::vector<Value> values) const;
    template <class T>
    Term in(const std::set<T>& values) const
    {
        return in(std::vector<Value>(values.begin(), values.end()));
    }
    /// Uses an index on the term.
    Term startsWith(std::string_view prefix) const;
    Term contains(std::string_view text) const;
    /// Empty text, zero, false or the empty date.
    Term empty() const;

    /// Over a row in memory. A term that holds a subquery cannot be evaluated so.
    Value evaluate(const RecordType& type, const Record& record) const;
    const Node& node() const { return *node_; }

    friend Term operator==(const Term& a, const Term& b);
    friend Term operator!=(const Term& a, const Term& b);
    friend Term operator<(const Term& a, const Term& b);
    friend Term operator<=(const Term& a, const Term& b);
    friend Term operator>(const Term& a, const Term& b);
    friend Term operator>=(const Term& a, const Term& b);
    friend Term operator&&(const Term& a, const Term& b);
    friend Term operator||(const Term& a, const Term& b);
    friend Term operator!(const Term& a);
    friend Term operator+(const Term& a, const Term& b);
    friend Term operator-(const Term& a, const Term& b);

private:
    std::shared_ptr<const Node> node_;
};

inline Term col(const ColumnRef& column)
{
    return Term::ofColumn(column);
}
/// The hidden id of the queried table's row.
Term rowId();

// These take col(...) rather than a bare member, which keeps them apart from the text helpers of the same names.
template <std::same_as<Term> T>
Term upper(const T& text);
template <std::same_as<Term> T>
Term trimmed(const T& text);
template <std::same_as<Term> T>
Term left(const T& text, int count);
/// The whole number that the leading digits spell.
template <std::same_as<Term> T>
Term val(const T& text);
/// The digits of a text, and nothing else, from the `first` of them on (1 for all). An index of it finds a text that
/// has given digits in that place, so that an index for each place finds the digits anywhere.
template <std::same_as<Term> T>
Term digitsFrom(const T& text, int first);

/// One key of an order. The row id always follows the last key, in the direction of that key.
struct SortKey {
    SortKey(Term by, bool isDescending = false) : term(std::move(by)), descending(isDescending) {}
    template <class T, class R>
    SortKey(T R::*member) : term(member)
    {
    }

    Term term;
    bool descending = false;
};
using Order = std::vector<SortKey>;

inline SortKey descending(Term term)
{
    return {std::move(term), true};
}

} // namespace talvs
