#pragma once

#include "platform/store/table.h"

// How an agency reaches whoever supplies its TALVS, and outside services.
// Each is blank until set with `talvs-init DIR --set NAME=VALUE`.
namespace talvs::maker {

/// Where custom skill screens are mailed to become online applications.
inline const Setting<std::string> applicationMailbox{"application-mailbox"};
inline const Setting<std::string> salesTelephone{"sales-telephone"};
/// The host of the web service that gives driving directions.
inline const Setting<std::string> mapService{"map-service"};

inline const std::array settings{&applicationMailbox, &salesTelephone, &mapService};

} // namespace talvs::maker
