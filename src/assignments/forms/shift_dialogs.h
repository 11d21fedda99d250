#pragma once

#include "data/assignments.h"
#include "shell/workstation.h"

// The dialogs in which a shift's times, rates, pay code and skill are entered beside its projected margin.
namespace talvs::assignments {

/// "Appointment detail": an unfilled shift of the order, starting from the order's skill and rates.
/// The caller stores it. Nothing when the dialog was closed without DONE.
std::optional<AssgAppt> add_emp(Workstation& station, const std::string& jobno, Date day);

/// The same for a run of one employee's shifts from that day on, starting from the assignment's skill and rates.
std::optional<AssgAppt> radd_emp(Workstation& station, const Prassign& assignment, Date first);

/// Edits a stored shift, which is written however the dialog is closed.
void emp_detail(Workstation& station, std::int64_t shiftId);

} // namespace talvs::assignments
