#pragma once

#include "shell/workstation.h"

namespace talvs::maintenance {

/// `chgssn`: locks every table that holds an employee number, asks for the old and the new number, and rewrites.
void changeEmployeeNumber(Workstation& station);

} // namespace talvs::maintenance
