#pragma once

#include "data/clients.h"
#include "platform/core/clock.h"

// Adding clients to the file and removing them.
namespace talvs::clients {

/// Stores a nameless client with the company's billing defaults, under a number drawn at random.
Arcustmr addClient(const Database& db, Random& random, Date today);

/// Throws Refusal when the client has anything in the receivables.
void requireNoReceivables(const Database& db, const std::string& number);
/// Deletes the client with its contacts, titles and departments: all of them or, when a row is held, none.
/// Throws Refusal when it has receivables or job orders.
void deleteClient(const Database& db, const std::string& number);

/// Whether another client that the user may see has exactly this one's name.
bool hasNamesake(const Database& db, const Arcustmr& client, bool seesRestricted);

} // namespace talvs::clients
