#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

/// Year End Processing: the yearly archive, the new-year purge and the hours history.
inline constexpr ScreenKey<> yearend1{"yearend1"};
/// Create Payroll History File: rebuilds `prhistory` from the year folders.
inline constexpr ScreenKey<> create_prhistory_file{"create_prhistory_file"};

} // namespace talvs::screens
