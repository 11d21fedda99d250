#pragma once

#include "platform/store/term.h"

// What generic code (cursors, grids, layouts) needs to know about terms and orders.
namespace talvs {

/// The kind, width and places of a term over rows of that type; a width of 0 sets no limit.
/// Throws Error when it names a missing column or mixes types.
ColumnInfo typeOf(const Term& term, const RecordType& type);

/// Whether a row in memory meets a condition.
bool meets(const Term& condition, const RecordType& type, const Record& record);

/// How two rows stand in an order, just as a query would return them: by its keys, then by row id.
std::strong_ordering compare(const Order& order, const RecordType& type, const Record& a, const Record& b);

/// The exact reverse of an order, ties included.
Order reversed(Order order);

/// The rows that come before or after `record` in an order, whether or not it is still stored. Both use the index on
/// the order: the previous row is the first of where(precedes(order, ...)).orderBy(reversed(order)).
Term precedes(const Order& order, const RecordType& type, const Record& record);
Term follows(const Order& order, const RecordType& type, const Record& record);

namespace store {
/// The keys with the row id after them, unless it is the last already.
Order withRowId(Order order);
} // namespace store

} // namespace talvs
