#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> invoice{"invoice"};   // the invoice run
inline constexpr ScreenKey<> einvoice{"einvoice"}; // Invoice History
inline constexpr ScreenKey<> staxrpt{"staxrpt"};   // Sales Tax On Payments Received
inline constexpr ScreenKey<> altforms{"altforms"}; // WEB Application Password

} // namespace talvs::screens
