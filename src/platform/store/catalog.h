#pragma once

#include "platform/store/connection.h"

// Making a database's tables, and bringing them up to a later schema. Nothing is ever dropped or narrowed.
namespace talvs::store {

/// The store's own books and tables, which a database has from its making. Call it inside a write transaction.
void createCatalog(const Database& db);
bool hasCatalog(Connection& connection);

/// Each stored table's columns as they are now, by the table's name.
std::map<std::string, std::vector<ColumnInfo>> storedTables(const Database& db);

} // namespace talvs::store
