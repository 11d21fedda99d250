#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

// The vacation and sick-pay calculators for every person on file.
inline constexpr ScreenKey<> figvac{"figvac"};
inline constexpr ScreenKey<> figsick{"figsick"};

// The vacation and sick-pay calculators for the employees of the open pay cycle, and for the employee of one number.
inline constexpr ScreenKey<> payfigvac{"payfigvac"};
inline constexpr ScreenKey<> payfigsick{"payfigsick"};
inline constexpr ScreenKey<std::string> epayfigvac{"epayfigvac"};
inline constexpr ScreenKey<std::string> epayfigsick{"epayfigsick"};

} // namespace talvs::screens
