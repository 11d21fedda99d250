#pragma once

#include "data/clients.h"

namespace talvs::invoicing {

/// The clients by number.
using Clients = std::map<std::string, Arcustmr, std::less<>>;

Clients readClients(const Database& db);
/// A blank record when the client is not in the master.
const Arcustmr& clientOf(const Clients& clients, std::string_view number);

/// Gives the rows of an invoice table or of the ledger their client's present name (`c_name`), blank when the client
/// is gone. Only the rows that differ are written, and one that someone is editing waits for the next time.
void refreshClientNames(const Database& db, const TableInfo& table, const Clients& clients);

} // namespace talvs::invoicing
