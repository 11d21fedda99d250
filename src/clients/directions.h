#pragma once

#include "data/clients.h"

namespace talvs::clients {

/// The map service's page of driving directions from the agency's local address to the client.
/// Throws Refusal while the agency has named no map service.
std::string mapLink(const Database& db, const Arcustmr& client);

} // namespace talvs::clients
