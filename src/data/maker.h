#pragma once

#include "platform/store/table.h"

// How an agency reaches whoever supplies its TALVS. Each is blank until set with `talvs-init DIR --set NAME=VALUE`.
namespace talvs::maker {

/// Where custom skill screens are mailed to become online applications.
inline const Setting<std::string> applicationMailbox{"application-mailbox"};
inline const Setting<std::string> salesTelephone{"sales-telephone"};

inline const std::array settings{&applicationMailbox, &salesTelephone};

} // namespace talvs::maker
