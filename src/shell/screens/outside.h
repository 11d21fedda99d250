#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> callservice{"callservice"}; // Call Service Interface: the calling product's exchange
/// The call results' availability notes, for a range of contact dates. No menu entry runs it. A function.
inline constexpr ScreenKey<> callsreport{"callsreport"};
/// Job Board Interface, given the job number of the order to hand to the job board.
inline constexpr ScreenKey<std::string> jobboard{"jobboard"};
inline constexpr ScreenKey<> netpay{"netpay"};           // Tax Credit Electronic Filing
inline constexpr ScreenKey<> talvsweb_dl{"talvsweb_dl"}; // Retrieve Online Applications, from the web applicant service
inline constexpr ScreenKey<> talvsweb{"talvsweb"};       // the older download, reached by name only

} // namespace talvs::screens
