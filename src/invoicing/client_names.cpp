/*
 * Looks clients up by number and brings the client names stored in other tables up to date. Both
 * uses go through clientOf, so an unknown number yields a blank name.
 */
#include "invoicing/client_names.h"

namespace talvs::invoicing {

Clients readClients(const Database& db)
{
    return db.from(arcustmr).byKey(&Arcustmr::number);
}

const Arcustmr& clientOf(const Clients& clients, std::string_view number)
{
    // Static, so that the returned reference stays valid after the call.
    static const Arcustmr missing;
    const auto found = clients.find(number);
    return found == clients.end() ? missing : found->second;
}

void refreshClientNames(const Database& db, const TableInfo& table, const Clients& clients)
{
    // The table must have both a number and a c_name column.
    const ColumnInfo& number = table.type()["number"];
    const ColumnInfo& name = table.type()["c_name"];
    const Term isFree = !rowId().in(db.rowsLockedElsewhere(table));

    std::vector<AnyRecord> outdated;
    AnyQuery(db, {.table = &table, .filter = isFree, .only = {number.name, name.name}})
        .eachRecord([&](const Record& row) {
            const std::string& present = clientOf(clients, number.get(row).text()).name;
            if (name.get(row).text() != present)
                name.set(outdated.emplace_back(table.type(), row).record(), present);
        });

    // Pointers are gathered once outdated is complete, because adding to it could move its
    // records.
    std::vector<Record*> rows;
    for (AnyRecord& row : outdated)
        rows.push_back(&row.record());
    db.updateRecords(table, rows, {name.name}, Database::Recheck::No);
}

} // namespace talvs::invoicing
