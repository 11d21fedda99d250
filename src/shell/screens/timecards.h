#pragma once

#include "shell/screen_key.h"

#include <cstdint>

namespace talvs::screens {

struct ScheduleArgs {
    std::string emp_name;
    std::int64_t assignment = 0; // the row id of its row in `prassign`
};
/// The fourteen day lines of one assignment.
inline constexpr ScreenKey<ScheduleArgs> etimcard{"etimcard"};

inline constexpr ScreenKey<> prepayck{"prepayck"}; // Pre-process Verification
inline constexpr ScreenKey<> vtmpost{"vtmpost"};   // the posted-time editor
inline constexpr ScreenKey<> instant{"instant"};   // writes the listing of `postinst`. A function.

} // namespace talvs::screens
