#pragma once

#include "shell/picked.h"

// Plainer forms of the locators, which are only opened by name.
namespace talvs {

class Workstation;

/// "Employee List": the names of the temporary employees.
Pick inqempl(Workstation& station);
/// "Client List": the names of the clients that the user may see.
Pick gcust(Workstation& station);
/// "Select a Skill Type": a button for each type. It answers with `current` when none was pressed.
Pick gettypes(Workstation& station, const std::string& current);

} // namespace talvs
