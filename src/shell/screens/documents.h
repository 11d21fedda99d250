#pragma once

#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> mailmrg{"mailmrg"};              // Mail Merge
inline constexpr ScreenKey<EmployeeRef> empldocs{"empldocs"}; // merges one employee into a document

} // namespace talvs::screens
