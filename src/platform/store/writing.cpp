// Writing records. There is one writer at a time, so whatever can refuse a write is checked before any of it is done.

#include "platform/store/connection.h"
#include "platform/store/query.h"

#include <unordered_map>

namespace talvs {
namespace {

using namespace store;

Stale rowGone()
{
    return Stale("This record has been deleted by another window or workstation, so nothing was saved.",
                 "Record Deleted");
}

Stale rowChanged()
{
    return Stale("A record was changed by another window or workstation in the meantime, so nothing was saved.\n"
                 "Please try again.",
                 "Record Changed");
}

/// The end of a statement that picks those rows.
template <class Rows>
Statement fromRows(const Dialect& dialect, const TableInfo& table, const Rows& rows)
{
    // A row id of 0 marks a record that was never stored, so a batch holding one is refused before
    // any statement exists. The text starts with a space because callers put SELECT or DELETE in
    // front of it.
    std::vector<RowId> ids;
    ids.reserve(rows.size());
    for (const Record* row : rows) {
        if (row->rowId == 0)
            throw Error("A row of " + table.name() + " has not been stored yet.");
        ids.push_back(row->rowId);
    }
    const Parameter list{Kind::Integer, 0, std::move(ids)};
    return {" FROM " + quotedName(table.name()) + " WHERE " +
                dialect.among(quotedName(idColumn().name), dialect.placeholder(1, list)),
            {list}};
}

/// Throws Stale when a row is gone or, with a recheck, has changed. Otherwise returns those that have changed.
template <class Rows>
Rows changedAmong(Connection& connection, const TableInfo& table, const Rows& rows, Database::Recheck recheck)
{
    // No other columns are asked for, so only ids and versions are read, however wide the table
    // is.
    const Columns columns = withIdAndVersion({});
    Statement query = fromRows(connection.dialect(), table, rows);
    query.sql.insert(0, "SELECT " + quotedNames(columns));
    std::unordered_map<RowId, std::int64_t> versions(rows.size());
    Record stored;
    // The same record is filled for each row read, so its id and version must be copied into the
    // map within the callback.
    connection.read(query, columns, stored, [&] { versions.emplace(stored.rowId, stored.rowVersion); });

    Rows changed;
    for (auto* row : rows) {
        const auto version = versions.find(row->rowId);
        // A missing row throws even without a recheck; the recheck decides only whether a changed
        // version is an error. A row held at version 5 but stored at 8 is either returned or
        // refused.
        if (version == versions.end())
            throw rowGone();
        if (version->second != row->rowVersion)
            changed.push_back(row);
    }
    if (!changed.empty() && recheck == Database::Recheck::Yes)
        throw rowChanged();
    return changed;
}

// One barred row refuses the whole batch. Both callers run this inside connection.writing, ahead
// of their write.
template <class Rows>
void requireUnlocked(const Database::Handle& handle, const TableInfo& table, const Rows& rows)
{
    const std::set<RowId> barred = handle.connection->locks().barredToWriter(handle.owner, table);
    if (!barred.empty() && std::ranges::any_of(rows, [&](const Record* row) { return barred.contains(row->rowId); }))
        throw rowInUse();
}

/// Before anything is written: a text too long for its column, or a number with too many digits, is refused.
void fitAll(const TableInfo& table, const Columns& columns, const std::vector<Record*>& rows)
{
    Columns fittable = columns;
    // This relies on the order of Kind: whatever is declared after Number is left unchecked, so
    // moving or adding a kind can change what gets fitted.
    std::erase_if(fittable, [](const ColumnInfo* column) { return column->kind > Kind::Number; });
    for (Record* row : rows) {
        for (const ColumnInfo* column : fittable)
            fitMember(*column, *row, table.name());
    }
}

/// Runs a write that gives rows new ids or versions, and takes those back if it fails.
void restoringOnFailure(const std::vector<Record*>& rows, const std::function<void()>& write)
{
    // Copies are taken of the Record part alone, which holds the id and version; the caller's
    // other fields are neither saved nor put back.
    std::vector<Record> before;
    before.reserve(rows.size());
    for (const Record* row : rows)
        before.push_back(*row);
    try {
        write();
    } catch (...) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            *rows[i] = before[i];
        throw;
    }
}

} // namespace

void Database::insertRecords(const TableInfo& table, const std::vector<Record*>& rows) const
{
    if (rows.empty())
        return;
    Connection& connection = *handle_->connection;
    const Columns columns = columnsOf(table.type());
    fitAll(table, columns, rows);
    // Ids are counted up through a reference into the connection, so the next insert carries on
    // from there. With lastId at 40, two rows become 41 and 42 and share one version.
    const auto insert = [&] {
        connection.locks().barredToWriter(handle_->owner, table);
        RowId& lastId = connection.lastId(table);
        const std::int64_t version = connection.newVersion();
        for (Record* row : rows)
            *row = {++lastId, version};
        connection.write(table, [&](Driver& driver) {
            driver.insert(table.name(), withIdAndVersion(columns), rows);
            return std::ssize(rows);
        });
    };
    // The restore encloses the whole of connection.writing, so rows also get their old ids and
    // versions back when it throws after the lambda has finished.
    restoringOnFailure(rows, [&] { connection.writing(insert); });
}

void Database::updateRecords(const TableInfo& table, const std::vector<Record*>& rows, const ColumnRefs& named,
                             Recheck recheck) const
{
    if (rows.empty())
        return;
    Connection& connection = *handle_->connection;
    const Columns columns = columnsOf(table.type(), named);
    fitAll(table, columns, rows);
    const auto update = [&] {
        requireUnlocked(*handle_, table, rows);
        // This must come before the rows take their new version, since it compares the version
        // each one was read at. Without a recheck, a row held at 5 and stored at 8 is still
        // written, say as 9, but then keeps a newer number such as 10 in memory, so a later
        // recheck finds 9 against 10 and refuses it.
        const std::vector<Record*> stale = changedAmong(connection, table, rows, recheck);
        const std::int64_t version = connection.newVersion();
        for (Record* row : rows)
            row->rowVersion = version;
        connection.write(table, [&](Driver& driver) {
            driver.update(table.name(), withIdAndVersion(columns), rows);
            return std::ssize(rows);
        });
        // Their other columns are still out of date, and must not pass a later recheck.
        for (Record* row : stale)
            row->rowVersion = connection.newVersion();
    };
    restoringOnFailure(rows, [&] { connection.writing(update); });
}

void Database::removeRecords(const TableInfo& table, const std::vector<const Record*>& rows, Recheck recheck) const
{
    if (rows.empty())
        return;
    Connection& connection = *handle_->connection;
    connection.writing([&] {
        requireUnlocked(*handle_, table, rows);
        // The returned rows are not needed here; the call is made for its exceptions, so a row
        // already gone stops the delete under either recheck setting.
        changedAmong(connection, table, rows, recheck);
        Statement statement = fromRows(connection.dialect(), table, rows);
        statement.sql.insert(0, "DELETE");
        connection.write(table, [&](Driver& driver) { return driver.execute(statement); });
    });
}

// Compares versions without opening a write or consulting locks, so the answer holds only for the
// moment of reading.
void Database::recheckRecords(const TableInfo& table, const std::vector<const Record*>& rows) const
{
    if (!rows.empty())
        changedAmong(*handle_->connection, table, rows, Recheck::Yes);
}

} // namespace talvs
