#pragma once

#include "platform/store/table.h"

namespace talvs {

/// Every table of an agency's data directory.
const Schema& agencySchema();

} // namespace talvs
