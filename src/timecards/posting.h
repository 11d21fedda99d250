#pragma once

#include "platform/core/progress.h"
#include "platform/store/database.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

/// Validate & Process: checks every worksheet line and moves the valid ones to the posted timecards, in that order
/// and in one transaction. The others stay, with flags that show why. Returns how many were posted.
std::size_t doupcard(const Database& db, SortBy order, Progress& progress);

} // namespace talvs::timecards
