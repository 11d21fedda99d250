#pragma once

#include "platform/store/database.h"
#include "shell/picked.h"

namespace talvs {
class Workstation;
}

namespace talvs::clients {

/// The clients whose name contains a text, whatever its case; restricted ones only for a user who may see them.
/// The close box gives the one highlighted, at first the top one.
Pick brwcli(Workstation& station, const std::string& fragment);
/// A salesperson's code; `current` when none was chosen.
std::string locsales(const Database& db, const std::string& current);
/// The id of one of the client's departments; `current` when none was chosen.
std::int64_t seledept(const Database& db, const std::string& client, std::int64_t current);

} // namespace talvs::clients
