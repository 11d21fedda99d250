#pragma once

#include "data/assignments.h"
#include "data/job_orders.h"

// How an assignment begins, changes its status and ends, and what that does to the employee.
// Each rule writes all of its rows or none, and leaves the assignment that it is given as stored.
namespace talvs::assignments {

/// An assignment on the order's terms: its client, rates, dates, skill, job type, staffer and income account.
/// It is not stored and has no key yet.
Prassign assignmentOn(const Joborder& order, const std::string& emp_number, const std::string& statusCode);
/// Stores it under a new key.
Prassign addAssignment(const Database& db, Prassign assignment);

/// A status chosen by hand: the priority follows it, and "CON" clears the employee's unemployment flag.
void chooseStatus(const Database& db, Prassign& assignment, const std::string& statusCode);

/// Gives a running assignment its end date. It is then finished and the employee available, with the unemployment
/// flags set if it lasted more than `lump` days; 0 never sets them, and neither does a missing start date.
void endAssignment(const Database& db, Prassign& assignment, Date enddate, std::int64_t lump);

/// Places the employee on the same order again, from today, and returns the new assignment.
/// Throws Refusal when the employee is not available or a record is in use.
Prassign reassign(const Database& db, const Prassign& earlier, Date today);

} // namespace talvs::assignments
