#pragma once

#include "assignments/conflicts.h"
#include "assignments/shifts.h"

// Making, filling and removing shifts. Each rule tests for conflicts and writes in one transaction, so two
// workstations can neither book an employee twice nor put two employees on one shift.
namespace talvs::assignments {

/// The employee's first assignment on the order, or else a confirmed one on the order's terms that is not stored yet.
/// Throws Refusal when there is neither an assignment nor the order.
Prassign assignmentFor(const Database& db, const std::string& jobno, const std::string& emp_number);
/// An unfilled shift from eight to five with the order, client, skill and rates of an assignment. It is not stored.
AssgAppt usualShift(const Prassign& terms, Date day);

/// Adds `perDay` unfilled copies of the pattern on each date.
void createShifts(const Database& db, const AssgAppt& pattern, const std::vector<Date>& dates, int perDay);

/// Puts the employee on a new copy of the pattern on each date where that conflicts with no earlier shift.
/// If there is such a date, the employee's assignment on the order is confirmed, or made.
/// An employee who has no name, or is not on file, gets no shift.
Conflicts expressShifts(const Database& db, const AssgAppt& pattern, const std::vector<Date>& dates,
                        const std::string& emp_number);

enum class FillObstacle { None, TooFewShifts, DifferentTimes };
/// Whether each date has enough unfilled shifts of the order for so many employees, all at the same times.
FillObstacle obstacleToFilling(const Database& db, const std::string& jobno, const std::vector<Date>& dates,
                               int employees);
/// Puts the employee on the order's first unfilled shift of each date, unless that shift conflicts. The assignment is
/// treated as by expressShifts(). Throws Stale when a date has no unfilled shift left.
Conflicts fillShifts(const Database& db, const std::string& jobno, const std::vector<Date>& dates,
                     const std::string& emp_number);
/// Puts the employee on one unfilled shift, unless it conflicts. `assignment` is the key of the assignment to use as
/// it is; when that is 0 or gone, assignmentFor() decides. Throws Stale when the shift has been filled or deleted.
Conflicts fillShift(const Database& db, std::int64_t shiftId, const std::string& emp_number, std::int64_t assignment);

/// Gives a shift other times on its day, with no test for conflicts. Throws Stale when it is gone or someone else's.
void retimeShift(const Database& db, const AssgAppt& shown, ShiftTimes times);

enum class Fate { Vacated, Deleted };
enum class Reach { Once, SameTimes, All };

/// Some shifts of one day that are to go, and which later shifts of their employees (or unfilled ones) go with them.
struct Removal {
    std::vector<AssgAppt> shifts;
    Fate fate = Fate::Deleted;
    Reach reach = Reach::Once;
    Date until;
};
/// Removes that very shift, whatever its times are by now. Throws Stale when it has become someone else's.
void removeShift(const Database& db, const AssgAppt& shown, Fate fate);
/// Touches only the calendar's own shifts, as they now stand, and no assignment.
void removeShifts(const Database& db, const CalendarScope& scope, Date day, const Removal& removal);

/// A row of the schedule dialogs: an employee, with one of that person's assignments on the order if there is any.
struct Candidate : Record {
    RECORD(Candidate);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_number, Text<9>);
    COLUMN(record_id, Integer<10>); // 0 without an assignment
    COLUMN(jobno, Text<10>);
    COLUMN(emp_status, Text<3>);
    COLUMN(pay, Number<9, 2>);
    COLUMN(bill, Number<9, 2>);
    COLUMN(startdate, Date);
    COLUMN(skillcode, Text<4>);
    COLUMN(mycheck, Flag); // ticked
};

} // namespace talvs::assignments
