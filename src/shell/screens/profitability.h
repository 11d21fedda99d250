#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> gmgpin{"gmgpin"};   // gross margin and gross profit of the latest invoice run
inline constexpr ScreenKey<> gmgphin{"gmgphin"}; // and of the invoice history

} // namespace talvs::screens
