#pragma once

#include "platform/store/drivers/driver.h"

#include <optional>

// PostgreSQL's binary formats, in which values travel both ways without being printed and parsed.
namespace talvs::store::wire {

using TypeId = unsigned;

/// A parameter as libpq sends it.
struct Packed {
    TypeId type;
    std::string bytes;
};

Packed pack(const Parameter& parameter);
/// One column of all the rows, as an array.
Packed packColumn(const ColumnInfo& column, std::span<Record* const> rows);

/// What COPY reads: the header, any number of runs of rows, and the trailer.
std::string copyHeader();
std::string copyRows(const Columns& columns, std::span<Record* const> rows);
std::string copyTrailer();

/// A result that is not a string, as encoded() gives it for so many places; nothing when it is too large.
std::optional<std::int64_t> unpackWhole(TypeId type, const char* bytes, int size, int places);

} // namespace talvs::store::wire
