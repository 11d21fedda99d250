#pragma once

#include "platform/store/database.h"

// No table has a unique key: the set-up screens keep codes and names apart themselves.
namespace talvs::setup {

enum class LetterCase { Counts, Ignored };

/// Whether a row other than `own` holds `key` in that column. A blank key is never taken.
bool isKeyTaken(const Database& db, const TableInfo& table, const ColumnRef& column, const std::string& key, RowId own,
                LetterCase letterCase = LetterCase::Counts);

/// Erases the rows that were added and left with that column empty, except those being filled in elsewhere.
void eraseUnfilledRows(const Database& db, const TableInfo& table, const ColumnRef& column);

} // namespace talvs::setup
