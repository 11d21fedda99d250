#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

struct TimelistArgs {
    bool history = false;   // the lines of `postback`
    std::string emp_number; // everybody's lines when blank
};
/// The timecard editor.
inline constexpr ScreenKey<TimelistArgs> timelist{"timelist"};

} // namespace talvs::screens
