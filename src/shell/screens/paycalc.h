#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> dedtxth{"dedtxth"};     // Health Care Deductions
inline constexpr ScreenKey<> ben_contr{"ben_contr"}; // Benefit Contributions

} // namespace talvs::screens
