/*
 * Lists the declared tables that are present, packs and compacts storage, and checks or mends a
 * single table. Checking and mending share inspect(), which returns either one failure code or a
 * set of fault bits, and leaves in Findings what a fix needs. fixTable() acts on those bits, first
 * in a transaction and then through the driver, and inspects again, so that its result tells what
 * is still wrong. Reads, transactions and driver upkeep are separate stages, and the order of the
 * checks matters because later ones use what earlier ones found.
 */
#include "platform/store/catalog.h"
#include "platform/store/own_tables.h"
#include "platform/store/query.h"

#include <algorithm>

// Packing, checking and mending tables, for the maintenance screens.
namespace talvs {
namespace {

using namespace store;
using namespace table_check;

/// What one check found, and what a fix needs of it.
struct Findings {
    // Points to the schema's own entry, and is null when the schema has no such name.
    const TableInfo* table = nullptr;
    Lock lock;
    std::set<std::string> columns;
    RowId largestId = 0;
    bool hasTally = false;
};

/// The names in the first column of a query's rows.
std::set<std::string> names(Connection& connection, const Statement& statement)
{
    std::set<std::string> found;
    StoredColumn row;
    connection.read(statement, {&storedColumns.type()[&StoredColumn::name]}, row, [&] { found.insert(row.name); });
    return found;
}

Parameter nameOf(const TableInfo& table)
{
    return {Kind::Text, 0, table.name()};
}

/// Runs one step of a check in a reading of its own, so that a failure of one step does not spoil the next.
bool readable(const Database& db, const std::function<void()>& reads)
{
    // Only a StoreError becomes false; any other exception passes through to the caller.
    try {
        db.reading(reads);
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

// Stops at the first step that fails and returns that step's code alone, dropping fault bits
// gathered so far. Faults that can be described are joined as bits instead, and 0 means that none
// was found.
int inspect(const Database& db, std::string_view name, Findings& found)
{
    Connection& connection = *db.handle().connection;
    std::set<std::string> objects;
    if (!readable(db, [&] { objects = objectNames(connection); }))
        return cannotOpen;
    found.table = db.schema().find(name);
    // The search in the schema ignores case, but the stored objects are then looked up by the
    // declared spelling. A table that is declared but not stored counts as missing.
    if (!found.table || !objects.contains(found.table->name()))
        return noSuchTable;
    const TableInfo& table = *found.table;
    try {
        // Kept in the findings rather than in a local variable, so that it lasts beyond this
        // function while fixTable() mends.
        found.lock = db.lockTable(table);
    } catch (const InUse&) {
        return lockRefused;
    } catch (const StoreError&) {
        return cannotOpen;
    }

    bool catalogued = false;
    if (!readable(db,
                  [&] {
                      found.columns = names(connection, {connection.dialect().columnNames(), {nameOf(table)}});
                      catalogued = storedTables(db).contains(table.name());
                  }) ||
        !catalogued || found.columns.empty())
        return unreadableColumns;

    int problems = 0;
    // The queries on ids below need the id column, so they are skipped when a hidden column is
    // missing.
    if (!found.columns.contains(idColumn().name) || !found.columns.contains(versionColumn().name)) {
        problems |= hiddenColumns;
    } else {
        const std::string id = quotedName(idColumn().name);
        if (!readable(db, [&] {
                const auto largest =
                    connection.readWholes({"SELECT coalesce(max(" + id + "), 0) FROM " + quotedName(table.name())});
                found.largestId = largest.empty() ? 0 : largest.front();
            }))
            return unreadableRows;
        // Stays empty when the tally has no row for this table. That is a fault to mend, not a
        // failed read.
        std::vector<std::int64_t> counter;
        if (!readable(db, [&] {
                counter = connection.readWholes({std::string("SELECT last_id FROM ") + tallyTable + " WHERE name = " +
                                                     connection.dialect().placeholder(1, nameOf(table)),
                                                 {nameOf(table)}});
            }))
            return unreadableColumns;
        found.hasTally = !counter.empty();
        // A tally of 40 beside a largest id of 57 is too low. The missing row is tested first,
        // since front() needs an element.
        if (!found.hasTally || counter.front() < found.largestId)
            problems |= idCounterLow;
    }

    TableGaps gaps;
    // The false asks only for a report; fixTable() makes the same call with true to close the
    // gaps.
    if (!readable(db, [&] { gaps = tableGaps(db, table, found.columns, false); }))
        return unreadableColumns;
    problems |= (gaps.missingColumn ? missingColumn : 0) | (gaps.narrowColumn ? narrowColumn : 0) |
                (gaps.missingIndex ? indexFault : 0);

    Driver::FileProblems file;
    bool indexesDisagree = false;
    try {
        connection.upkeep([&](Driver& driver) {
            indexesDisagree = !driver.tableProblems(table.name()).empty();
            file = driver.fileProblems();
        });
    } catch (const StoreError&) {
        return unreadableRows;
    }
    // A missing index and an index that disagrees with its table set the same bit, as one rebuild
    // follows for either.
    problems |=
        (indexesDisagree ? indexFault : 0) | (file.freeList ? freeListFault : 0) | (file.settings ? fileSettings : 0);
    return problems;
}

} // namespace

std::vector<const TableInfo*> Database::tablesPresent() const
{
    std::set<std::string> objects;
    reading([&] { objects = objectNames(*handle_->connection); });
    std::vector<const TableInfo*> present;
    // Goes through the schema, so stored objects that it does not declare are left out.
    for (const TableInfo* table : schema().tables) {
        if (objects.contains(table->name()))
            present.push_back(table);
    }
    std::ranges::sort(present, {}, &TableInfo::name);
    return present;
}

bool Database::pack(const TableInfo& table) const
{
    bool packed = false;
    // upkeep() is given a callback, so the driver's answer comes back through a captured variable.
    handle_->connection->upkeep([&](Driver& driver) { packed = driver.packTable(table.name()); });
    return packed;
}

void Database::compact() const
{
    handle_->connection->upkeep([](Driver& driver) { driver.compact(); });
}

int Database::checkTable(std::string_view name) const
{
    Findings found;
    // The findings end with this call, as nothing is to be mended.
    return inspect(*this, name, found);
}

int Database::fixTable(std::string_view name) const
{
    Findings found;
    const int problems = inspect(*this, name, found);
    // Without its hidden columns a table's rows cannot be told apart, and other failures leave nothing to mend.
    if (problems <= 0 || (problems & hiddenColumns))
        return problems;
    Connection& connection = *handle_->connection;
    const TableInfo& table = *found.table;
    try {
        // Gaps and the id counter are mended in one transaction, so that a failure in either
        // undoes both.
        transaction([&] {
            if (problems & (missingColumn | narrowColumn | indexFault))
                tableGaps(*this, table, found.columns, true);
            if (problems & idCounterLow) {
                // The name is parameter 1 and the id parameter 2 in both statements, though the
                // UPDATE mentions them the other way round.
                Statement raise{.parameters = {nameOf(table), {Kind::Integer, 0, found.largestId}}};
                const std::string tableName = connection.dialect().placeholder(1, raise.parameters[0]);
                const std::string largest = connection.dialect().placeholder(2, raise.parameters[1]);
                // With a largest id of 57, an existing row is set to 57, and a missing one is
                // inserted with 57 and no changes.
                raise.sql = found.hasTally
                                ? std::string("UPDATE ") + tallyTable + " SET last_id = " + largest +
                                      " WHERE name = " + tableName
                                : std::string("INSERT INTO ") + tallyTable + " (name, last_id, changes) VALUES (" +
                                      tableName + ", " + largest + ", 0)";
                connection.execute(raise);
            }
        });
        connection.upkeep([&](Driver& driver) {
            // Runs for whichever fault was found, and after the transaction, when added columns
            // and indexes are in place. Compacting is kept for faults of the file itself.
            driver.rebuildIndexes(table.name());
            if (problems & (freeListFault | fileSettings))
                driver.compact();
        });
    } catch (const StoreError&) {
        return mendRefused;
    }
    // Fresh findings, so that nothing from before the mending colours the result.
    Findings again;
    return inspect(*this, name, again);
}

} // namespace talvs
