#pragma once

#include "platform/core/text.h"
#include "platform/store/term.h"

namespace talvs {

/// A run of transaction codes or ledger account numbers, both ends included. A code counts by its numeric value.
struct CodeRange {
    int first;
    int last;

    bool contains(std::string_view code) const { return contains(val(code)); }
    /// Whether a code of that value is in the run: for testing one code against many runs, read once.
    bool contains(Decimal value) const { return first <= value && value <= last; }
    /// The same test as a condition of a query.
    Term holds(const ColumnRef& column) const { return val(col(column)).between(first, last); }
};

} // namespace talvs
