#pragma once

#include "platform/core/text.h"
#include "platform/store/term.h"

namespace talvs {

/// A run of transaction codes or ledger account numbers, both ends included. A code counts by its numeric value.
struct CodeRange {
    int first;
    int last;

    bool contains(std::string_view code) const
    {
        const Decimal value = val(code);
        return first <= value && value <= last;
    }
    /// The same test as a condition of a query.
    Term holds(const ColumnRef& column) const { return val(col(column)).between(first, last); }
};

} // namespace talvs
