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

/// Ranges of a text's own values, ascending and apart, that between them hold every text whose trimmed capitals begin
/// with `capitals`, each a range that an index on the text seeks: the texts before "!", which a space may begin, and
/// those that begin with the first letter of `capitals` in either case. None when `capitals` does not begin with an
/// English capital or sign, for upper() makes those of no other byte and changes no other byte below 0x80.
std::vector<Term> rangesBeginningInCapitals(const Term& text, std::string_view capitals);

namespace store {
/// The keys with the row id after them, unless it is the last already.
Order withRowId(Order order);
} // namespace store

} // namespace talvs
