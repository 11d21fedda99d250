#pragma once

#include "matching/openings.h"
#include "shell/workstation.h"

namespace talvs::matching {

/// Asks for the job types and lists the open or the closed orders of those. Gives the job number chosen, or `current`.
std::string pickJobOrder(Workstation& station, Orders which, const std::string& current);

/// Asks for the job types, recounts the confirmed employees of every order and prints the openings.
void openrept(Workstation& station);

} // namespace talvs::matching
