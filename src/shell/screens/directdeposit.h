#pragma once

#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<EmployeeRef> dirdep{"dirdep"};   // an employee's bank accounts
inline constexpr ScreenKey<std::string> dirdepb{"dirdepb"}; // the routing data of the checking account of that number
inline constexpr ScreenKey<> nacha{"nacha"};                // Direct Deposit File Creator

} // namespace talvs::screens
