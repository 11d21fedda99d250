#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

struct EmployeeArgs {
    std::string emp_number; // blank: the first employee
};
/// The employee master form.
inline constexpr ScreenKey<EmployeeArgs> employee{"employee"};

/// Picks among the employees whose name contains a text. A function.
inline constexpr ScreenKey<std::string, Pick> brwemp{"brwemp"};

inline constexpr ScreenKey<> mod_cellphone{"mod_cellphone"}; // Cell Phone Carriers

} // namespace talvs::screens
