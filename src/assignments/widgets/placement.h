#pragma once

#include "shell/workstation.h"

namespace talvs::assignments {

/// "Placement Verification": the mail code and the hiring papers of an employee who has just been confirmed.
/// It returns when the dialog is closed. A caller that holds the employee's row lock gives it up first.
void get_mail(Workstation& station, const std::string& emp_number);

} // namespace talvs::assignments
