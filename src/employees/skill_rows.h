#pragma once

#include "data/skills.h"
#include "platform/core/progress.h"

namespace talvs::employees {

/// Looks again and again for the employee's check-list row, which no screen but Add ever makes.
/// Throws Refusal when it has still not appeared.
void awaitSkillRow(const Database& db, const std::string& number, Progress& progress);

/// Gives the employee a copy of the custom skill screen with that letter, unless there is one already.
/// Throws Refusal when the screen is no longer defined.
void addCustomScreen(const Database& db, const std::string& number, const std::string& letter);

} // namespace talvs::employees
