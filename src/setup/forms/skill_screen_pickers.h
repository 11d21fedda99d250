#pragma once

#include "shell/picked.h"
#include "shell/workstation.h"

// Each of these answers with the letter of a custom skill screen.
namespace talvs::setup {

/// Chooses a free letter for a new screen; nothing when all are taken.
std::optional<std::string> addjtype(const Database& db);
/// The editor's finder; nothing when it is closed without a choice.
std::optional<std::string> getskill(const Database& db);
/// The picker of the employee's skill screens, which gives the title as well.
Pick afjobskil(Workstation& station, const std::string& current);

} // namespace talvs::setup
