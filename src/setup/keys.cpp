/*
 * Checks and tidies key columns by query, on whichever table and column the caller passes in.
 */
#include "setup/keys.h"

#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::setup {

bool isKeyTaken(const Database& db, const TableInfo& table, const ColumnRef& column, const std::string& key, RowId own,
                LetterCase letterCase)
{
    if (isBlank(key))
        return false;
    // With `Ignored`, " ab" and "AB " are the same key. Leaving out `own` keeps a row from
    // clashing with itself.
    const Term same = letterCase == LetterCase::Counts ? col(column) == trimmedRight(key)
                                                       : upper(trimmed(col(column))) == upper(trimmed(key));
    return AnyQuery(db, {.table = &table, .filter = same && rowId() != own}).exists();
}

void eraseUnfilledRows(const Database& db, const TableInfo& table, const ColumnRef& column)
{
    const AnyQuery unfilled(db, {.table = &table, .filter = col(column).empty()});
    if (!unfilled.exists())
        return;
    // The delete applies the emptiness test again, so a row filled in since the first query stays.
    db.transaction([&] {
        const Term idle = !rowId().in(db.rowsLockedElsewhere(table));
        AnyQuery(db, {.table = &table, .filter = unfilled.selection().filter && idle}).remove();
    });
}

} // namespace talvs::setup
