#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

/// The payee master, on the payee of that number or else on the first by name.
inline constexpr ScreenKey<std::string> payable{"payable"};

} // namespace talvs::screens
