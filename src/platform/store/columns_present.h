#pragma once

#include "platform/store/database.h"

namespace talvs {

/// The table's columns that the database really has: all of them, unless it awaits an upgrade. None when it lacks the
/// table. A query that names only these can be run before the upgrade.
ColumnRefs columnsPresent(const Database& db, const TableInfo& table);

} // namespace talvs
