#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> gmgpin{"gmgpin"};   // gross margin and gross profit of the latest invoice run
inline constexpr ScreenKey<> gmgphin{"gmgphin"}; // and of the invoice history

inline constexpr ScreenKey<Picked> profit{"profit"}; // the gross-profit analysis of one client

} // namespace talvs::screens
