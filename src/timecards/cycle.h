#pragma once

#include "data/pay_cycle.h"

// The dates and batch numbers of a pay cycle.
namespace talvs::timecards {

/// The week-ending date to offer: the Sunday before today, but on a Saturday today itself.
Date proposedWeekEnding(Date today);
/// The year's last two digits and the month: "247" in July 2024, "2412" in December.
std::string batchNumber(Date today);

/// The posting defaults that a workstation keeps for itself.
namespace vesplund {
inline const Setting<Date> mm_batdate{"vesplund.mm_batdate"};        // batch date
inline const Setting<Date> mm_wendate{"vesplund.mm_wendate"};        // week-ending date
inline const Setting<Date> mm_fdate{"vesplund.mm_fdate"};            // from
inline const Setting<Date> mm_tdate{"vesplund.mm_tdate"};            // to
inline const Setting<Date> mm_date{"vesplund.mm_date"};              // entry date
inline const Setting<std::string> mm_bnumber{"vesplund.mm_bnumber"}; // batch number
} // namespace vesplund

/// Brings the posting defaults up to today. The entry date stays as it is.
void savePostingDefaults(const Database& home, Date today);

} // namespace talvs::timecards
