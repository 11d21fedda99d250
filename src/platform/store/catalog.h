#pragma once

#include "platform/store/connection.h"

// Making a database's tables, and bringing them up to a later schema. Nothing is ever dropped or narrowed.
namespace talvs::store {

/// The store's own books and tables, which a database has from its making. Call it inside a write transaction.
void createCatalog(const Database& db);
bool hasCatalog(Connection& connection);

/// The identity that the database records for its lock file; nothing when it records none.
std::optional<std::int64_t> recordedLockFile(Connection& connection);
/// Records it, inside a write transaction.
void recordLockFile(Connection& connection, std::int64_t identity);
/// Whether the locks are kept in a lock file whose identity the database does not yet record.
bool lockFileUnrecorded(Connection& connection);

/// What the upgrade would add to one table, judged by the columns that the engine really has.
struct TableGaps {
    bool missingColumn = false;
    bool narrowColumn = false;
    bool missingIndex = false;
};
/// With `fill`, also adds them. Call it inside a write transaction for that.
TableGaps tableGaps(const Database& db, const TableInfo& table, const std::set<std::string>& columns, bool fill);

/// The names of all tables and indexes.
std::set<std::string> objectNames(Connection& connection);

/// Each stored table's columns as they are now, by the table's name.
std::map<std::string, std::vector<ColumnInfo>> storedTables(const Database& db);

} // namespace talvs::store
