#pragma once

#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<EmployeeRef> dirdep{"dirdep"}; // an employee's direct deposit

} // namespace talvs::screens
