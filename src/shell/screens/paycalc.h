#pragma once

#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> dedtxth{"dedtxth"};     // Health Care Deductions
inline constexpr ScreenKey<> ben_contr{"ben_contr"}; // Benefit Contributions

inline constexpr ScreenKey<EmployeeRef> prdeduct{"prdeduct"};   // an employee's deductions, one at a time
inline constexpr ScreenKey<EmployeeRef> prdeductb{"prdeductb"}; // and in a grid
inline constexpr ScreenKey<EmployeeRef> paydata{"paydata"};     // Tax Data

} // namespace talvs::screens
