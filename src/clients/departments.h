#pragma once

#include "data/clients.h"

namespace talvs::clients {

/// The department with that id, of whichever client.
std::optional<Arcldept> findDepartment(const Database& db, std::int64_t cliid);
/// Stores a blank department of the client, under an id of its own.
Arcldept addDepartment(const Database& db, const std::string& client);

/// Copies the contact, phone and extension of a PERSONNEL department into the client's first contact.
void copyFirstContact(const Arcldept& personnel, Arcustmr& client);
/// The same from an AP department into its billing contact.
void copyBillingContact(const Arcldept& payables, Arcustmr& client);

/// Brings the client's stored billing contact up to date with its AP department, if it has one. A client that
/// someone else is editing is passed over.
void refreshBillingContact(const Database& db, Arcustmr client);

/// Refreshes every client's first and billing contacts from its PERSONNEL and AP departments (of each name, the one
/// stored first). A client without such a department keeps those fields. Only the clients whose copies differ are
/// written, in one transaction; one that someone else is editing is passed over. Says how many were written.
std::int64_t update_cname1_bname(const Database& db);

} // namespace talvs::clients
