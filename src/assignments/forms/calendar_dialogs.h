#pragma once

#include "assignments/scheduling.h"
#include "shell/workstation.h"

// The questions of the scheduling calendar. They only collect a choice; the calendar carries it out.
namespace talvs::assignments {

/// "# of employees": how many to schedule for each day.
int num_emp();

/// "Reoccurring Appointment", which also serves as `recurr_assign2`. Nothing when it was closed without DONE.
std::optional<Recurrence> recurr_assign(Workstation& station, Date first);

/// "Choose assignment": one employee, by the row of one assignment on the order or of none.
std::optional<Candidate> schd_emp(Workstation& station, const std::string& jobno);
/// The same for exactly so many different employees, whose numbers come in name order. None without DONE.
std::vector<std::string> rschd_emp(Workstation& station, const std::string& jobno, int wanted);

/// "Appointment Conflicts", unless the list is empty.
void showConflicts(Workstation& station, const Conflicts& conflicts);

/// "Select Employees": which of a day's filled or unfilled shifts are to go, how, and how far on.
std::optional<Removal> emp_delete(Workstation& station, const CalendarScope& scope, Date day, bool unfilled);
/// "Delete": completes a removal with what becomes of the shifts and, unless it is a single one, its last day.
std::optional<Removal> assign_delete(Workstation& station, Removal removal, Date day, bool unfilled);

} // namespace talvs::assignments
