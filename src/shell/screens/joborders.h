#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

struct JobOrderArgs {
    std::string client; // only this client's orders; blank for all
    std::string jobno;  // the order to stand on
};
/// The job order form.
inline constexpr ScreenKey<JobOrderArgs> joborder{"joborder"};

inline constexpr ScreenKey<> foldate{"foldate"}; // the days to a job order's follow-ups

} // namespace talvs::screens
