#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> talvsweb_dl{"talvsweb_dl"}; // Retrieve Online Applications, from the web applicant service
inline constexpr ScreenKey<> talvsweb{"talvsweb"};       // the older download, reached by name only

} // namespace talvs::screens
