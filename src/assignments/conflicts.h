#pragma once

#include "data/assignments.h"

namespace talvs::assignments {

/// A row of the conflict list: a shift that an employee already has, and the proposed one that it stands in the way of.
struct Conflict : Record {
    RECORD(Conflict);
    COLUMN(name, Text<40>); // the client
    COLUMN(emp_name, Text<26>);
    COLUMN(starttime, Text<19>);
    COLUMN(endtime, Text<19>);
    COLUMN(prassg_id, Text<10>);
    COLUMN(mrec_id, Text<9>);
    COLUMN(schedule_d, Date);
    COLUMN(mystart, DateTime); // the proposed shift
    COLUMN(myend, DateTime);
};
using Conflicts = std::vector<Conflict>;

/// Keeps one employee off overlapping shifts, on whatever order. Shifts that merely touch overlap too.
/// Only an employee in the name index, and shifts of clients on file, can conflict.
class ConflictCheck {
public:
    /// Reads the employee's shifts that any shift starting on those days could meet.
    ConflictCheck(const Database& db, const std::string& emp_number, DateRange days);

    /// Whether the employee is free for the proposed shift. If not, the shifts in the way go on the list.
    bool conflict_check(const AssgAppt& proposed);
    /// The employee has been given this shift since.
    void book(const AssgAppt& shift);

    const Conflicts& conflicts() const { return conflicts_; }

private:
    std::optional<std::string> employeeName_;
    std::map<std::string, std::string> clientNames_;
    std::vector<AssgAppt> booked_;
    Conflicts conflicts_;
};

} // namespace talvs::assignments
