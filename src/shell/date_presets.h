#pragma once

#include "platform/core/date.h"

#include <vector>

namespace talvs {

struct DatePreset {
    std::string name;
    DateRange dates;
};

/// The periods that the date-range dialog offers. Weeks run from Sunday to Saturday.
std::vector<DatePreset> datePresets(Date today);

/// The same months and days a year earlier; February 29 becomes the 28th.
DateRange priorYear(DateRange dates);

} // namespace talvs
