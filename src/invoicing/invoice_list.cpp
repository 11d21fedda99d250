/*
 * Brings the client names on a table's lines up to date, then boils the lines down to one list of
 * invoices.
 */
#include "invoicing/invoice_list.h"

#include "invoicing/client_names.h"

namespace talvs::invoicing {

std::vector<Invlist> invlist(const Database& db, const Table<Arinvrcd>& lines)
{
    const Clients clients = readClients(db);
    refreshClientNames(db, lines, clients);

    // The set does both the sorting and the merging: lines alike in all four values become one
    // entry.
    std::set<std::tuple<std::string_view, std::int64_t, std::string, bool>> invoices;
    db.from(lines).only({&Arinvrcd::invcenbr, &Arinvrcd::number, &Arinvrcd::printed}).each([&](const Arinvrcd& line) {
        invoices.emplace(clientOf(clients, line.number).name, line.invcenbr, line.number, line.printed);
    });

    std::vector<Invlist> list;
    for (const auto& [name, invoice, client, printed] : invoices)
        list.push_back({.c_name = std::string(name), .invcenbr = invoice, .number = client, .printed = printed});
    return list;
}

} // namespace talvs::invoicing
