#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> callservice{"callservice"}; // Call Service Interface: the calling product's exchange
/// The call results' availability notes, for a range of contact dates. No menu entry runs it. A function.
inline constexpr ScreenKey<> callsreport{"callsreport"};
/// Job Board Interface, given the job number of the order to hand to the job board.
inline constexpr ScreenKey<std::string> jobboard{"jobboard"};
inline constexpr ScreenKey<> netpay{"netpay"}; // Tax Credit Electronic Filing

} // namespace talvs::screens
