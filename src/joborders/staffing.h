#pragma once

#include "data/assignments.h"
#include "data/job_orders.h"
#include "platform/core/progress.h"

// The staffing list of a job order: everyone who has been proposed for it or placed on it.
namespace talvs::joborders {

/// An assignment, with what the list shows of its employee.
struct StaffingLine : Record {
    RECORD(StaffingLine);
    COLUMN(assignment, Integer<18>); // its row id
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(job_status, Text<3>); // of the assignment
    COLUMN(emp_status, Text<3>); // of the employee
    COLUMN(startdate, Date);
    COLUMN(rank, Integer<7>); // the priority less the code of the name's first letter
    COLUMN(unemp, Flag);
    COLUMN(lacks_papers, Flag); // an I9 or a W4
    COLUMN(nered, Flag);        // is "NER" on some order of this client
    COLUMN(texted, Flag);       // has been offered the job by text message
    COLUMN(emailed, Flag);      // or by e-mail
};
using StaffingList = std::vector<StaffingLine>;

/// The highest rank first, and equal ones as they were entered.
StaffingList staffingList(const Database& db, const Joborder& order);
std::int64_t confirmedCount(const StaffingList& list);
/// Whoever is confirmed is at work, and loses the unemployment flag. One whose record is in use keeps it until the
/// list is next shown.
void clearUnemploymentOfConfirmed(const Database& db, const StaffingList& list);

/// An unsaved "AVL" assignment on the order's terms, without an end date.
Prassign proposalOf(const Joborder& order, const std::string& emp_number);
/// Adds the employee as "AVL", on the order's terms as they are stored now. Throws Refusal when the order is gone.
Prassign proposeByHand(const Database& db, const Joborder& order, const std::string& emp_number);
/// The job number of the employee's first assignment that is not "AVL"; blank when there is none.
std::string firstEngagement(const Database& db, const std::string& emp_number);

/// Removes the order's "LPM", "AVL" and "INA" assignments. Gives the lines that stay because they are in use.
StaffingList removeUnworked(const Database& db, const Joborder& order, Progress& progress);
/// Applies the priority rule to every assignment of the order.
void recomputePriorities(const Database& db, const Joborder& order);
/// Stores the number of the order's confirmed assignments in its `emphave`.
void gemphav2(const Database& db, Joborder& order);

} // namespace talvs::joborders
