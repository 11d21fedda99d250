#pragma once

#include "data/pay_cycle.h"

// The dates and batch numbers of a pay cycle.
namespace talvs::timecards {

/// The week-ending date to offer: the Sunday before today, but on a Saturday today itself.
Date proposedWeekEnding(Date today);
/// The year's last two digits and the month: "247" in July 2024, "2412" in December.
std::string batchNumber(Date today);

/// Brings the posting defaults up to today. The entry date stays as it is.
void savePostingDefaults(const Database& home, Date today);

} // namespace talvs::timecards
