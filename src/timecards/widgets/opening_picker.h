#pragma once

#include "timecards/openings.h"

namespace talvs {
class Workstation;
}

// "Current Openings". Each picker gives nothing when no order was chosen.
namespace talvs::timecards {

/// The open job orders.
std::optional<Opening> getajob(Workstation& station);
/// All job orders, open or not, starting on `jobno`.
std::optional<Opening> getajobt(Workstation& station, const std::string& jobno);

} // namespace talvs::timecards
