#pragma once

#include "data/skills.h"

namespace talvs::employees {

/// Gives the employee a copy of the custom skill screen with that letter, unless there is one already.
/// Throws Refusal when the screen is no longer defined.
void addCustomScreen(const Database& db, const std::string& number, const std::string& letter);

} // namespace talvs::employees
