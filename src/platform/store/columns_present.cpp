#include "platform/store/columns_present.h"

#include "platform/store/own_tables.h"
#include "platform/store/query.h"

namespace talvs {

ColumnRefs columnsPresent(const Database& db, const TableInfo& table)
{
    using store::StoredColumn;
    const auto stored =
        db.from(store::storedColumns).where(&StoredColumn::table, table.name()).byKey(&StoredColumn::name);
    ColumnRefs present;
    for (const ColumnInfo& column : table.type().columns()) {
        if (stored.contains(column.name))
            present.emplace_back(column.name);
    }
    return present;
}

} // namespace talvs
