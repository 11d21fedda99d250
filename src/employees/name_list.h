/*
 * Declares the lists of locations, testing skills and optional skills kept for one employee
 * number.
 */
#pragma once

#include "data/name_list.h"

namespace talvs::employees {

NameList locationsOf(const Database& db, const std::string& number);
NameList testingSkillsOf(const Database& db, const std::string& number);
NameList optionalSkillsOf(const Database& db, const std::string& number);

} // namespace talvs::employees
