#pragma once

#include "data/skills.h"
#include "platform/forms/picker.h"
#include "shell/locators.h"

// The pick lists of the employee screens. None lists staff employees to a user who may not see them.
namespace talvs::employees {

/// The employees whose name contains a text, starting on `current` if that is among them.
Pick brwemp(Workstation& station, const std::string& fragment, const std::string& current = {});
/// `locemp_num#` and `locemp_num`: employees in number order, with the number or the name as the first column.
Pick locempNumberFirst(Workstation& station, const std::string& current);
Pick locempNameFirst(Workstation& station, const std::string& current);
/// The employees who have a check in the open pay cycle.
Pick locempmnum(Workstation& station, const std::string& current);
/// Asks for some digits (`get_the_phone`) and lists the phone numbers that contain them (`loc_empphone`).
Pick locateByPhone(Workstation& station);

/// One of the eleven status codes, by a single click; `current` when none was clicked.
std::string getstat(const std::string& current);
/// A cell-phone carrier's name.
std::optional<std::string> pickCarrier(const Database& db, const std::string& current);

// A name from a code table
std::optional<std::string> locsoft(const Database& db);  // testing skills
std::optional<std::string> locaddsk(const Database& db); // optional skills
std::optional<std::string> loccity(const Database& db);  // work locations

/// Moves a cursor over an employee's or a job order's custom screens to the one that the user picks from a list by
/// title or by letter (`loceaskill` and `loceaskill#`). Given a job number, the list shows it (`locjaskill` and
/// `locjaskill#`).
void findSkillScreen(AnyCursor& screens, By by, const std::string& jobno = {});

} // namespace talvs::employees
