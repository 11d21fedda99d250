/*
 * Applies the steps of an assignment's life to its row and to the employee's rows together. The
 * functions that change an assignment build the new row as a copy, write it in one transaction
 * with the employee's status or unemployment flags, and hand the copy back only after that, so a
 * throw leaves the caller's row as it was. reassign() also locks the rows first, since it decides
 * by the employee's current status.
 */
#include "assignments/lifecycle.h"

#include "data/employees.h"

namespace talvs::assignments {
namespace {

// Gives a query that has not run yet, so callers can add conditions to it before they update, test
// or list the row.
Query<Premploy> masterOf(const Database& db, const Prassign& assignment)
{
    return db.from(premploy).where(&Premploy::emp_number, assignment.emp_number);
}

/// The employee's global status, and both copies of the unemployment flag.
void setStanding(const Database& db, const Prassign& assignment, const char* statusCode, bool unemployed)
{
    // The copy in premplo2 is touched only when a premploy row was matched, so it is not changed
    // for an employee without a master row.
    if (masterOf(db, assignment).update({{&Premploy::emp_status, statusCode}, {&Premploy::unemp, unemployed}}) > 0)
        db.from(premplo2).where(&Premplo2::emp_number, assignment.emp_number).update({{&Premplo2::unemp, unemployed}});
}

Refusal employeeInUse()
{
    return Refusal("Sorry record cannot be changed at this time!", "Employee Record In Use!!!");
}

// Locks the assignment, the master row and any premplo2 rows. The caller must keep the returned
// vector for as long as it relies on them.
std::vector<Lock> lockWithEmployee(const Database& db, const Prassign& assignment)
{
    const std::vector<RowId> master = masterOf(db, assignment).ids();
    // A missing master row is refused in the same words as a locked one, and front() below needs
    // at least one id.
    if (master.empty())
        throw employeeInUse();
    try {
        std::vector<Lock> locks;
        locks.push_back(db.lockRow(prassign, assignment.rowId));
        locks.push_back(db.lockRow(premploy, master.front()));
        for (const RowId id : db.from(premplo2).where(&Premplo2::emp_number, assignment.emp_number).ids())
            locks.push_back(db.lockRow(premplo2, id));
        return locks;
    } catch (const InUse&) {
        throw employeeInUse();
    }
}

} // namespace

// Fields not named here keep their defaults; addAssignment() supplies the key later.
Prassign assignmentOn(const Joborder& order, const std::string& emp_number, const std::string& statusCode)
{
    return {.emp_number = emp_number,
            .jobno = order.jobno,
            .number = order.custno,
            .emp_status = statusCode,
            .startdate = order.startdate,
            .enddate = order.enddate,
            .pay = order.payrate,
            .bill = order.billrate,
            .qtype = order.qtype,
            .skillcode = order.skillcode,
            .tookit = order.tookit,
            .lednum = order.lednum,
            .ledname = order.ledname};
}

// Also called inside the transactions of reassign() and staff(). The row that insert() returns
// replaces the local copy, so callers go on with the stored row and not with the one they passed
// in.
Prassign addAssignment(const Database& db, Prassign assignment)
{
    db.transaction([&] {
        assignment.record_id = newAssignmentId(db);
        assignment = db.insert(prassign, assignment);
    });
    return assignment;
}

// The priority is worked out on the copy before the comparison, so a changed priority is written
// along with the status.
void chooseStatus(const Database& db, Prassign& assignment, const std::string& statusCode)
{
    Prassign chosen = assignment;
    chosen.emp_status = statusCode;
    updatePriority(chosen, employeeName(db, assignment.emp_number));
    db.transaction([&] {
        // Only columns that differ are written, and none when the same status is chosen again. The
        // flag below is still cleared in that case.
        if (const ColumnRefs changed = differences(assignment, chosen); !changed.empty())
            db.overwrite(prassign, chosen, changed);
        if (statusCode == status::confirmed)
            masterOf(db, assignment).where(&Premploy::unemp, true).update({{&Premploy::unemp, false}});
    });
    assignment = chosen;
}

void endAssignment(const Database& db, Prassign& assignment, Date enddate, std::int64_t lump)
{
    Prassign ended = assignment;
    ended.enddate = enddate;
    ended.emp_status = status::finished;
    db.transaction([&] {
        db.overwrite(prassign, ended, {&Prassign::enddate, &Prassign::emp_status});
        // The comparison is strict: from 1 March to 31 March is 30 days, so a lump of 30 leaves
        // the flags cleared and a lump of 29 sets them.
        setStanding(db, ended, status::available, lump > 0 && enddate - ended.startdate > lump);
    });
    assignment = ended;
}

Prassign reassign(const Database& db, const Prassign& earlier, Date today)
{
    // Declared before the transaction, so the locks are still held when it ends.
    const std::vector<Lock> locks = lockWithEmployee(db, earlier);
    Prassign added;
    db.transaction([&] {
        // Asked of the database once the locks are held, because the status may have changed since
        // the caller read it. The throw leaves the transaction before anything is written.
        if (!masterOf(db, earlier).where(&Premploy::emp_status, status::available).exists())
            throw Refusal("Employee not Available");
        setStanding(db, earlier, status::confirmed, false);
        // The rates, skill and staffer come from the earlier assignment, even if the order's have
        // changed since. Only tookit is read from the order, and has its default when the order is
        // gone. No end date is given, so the new assignment starts open.
        added = addAssignment(db, {.emp_number = earlier.emp_number,
                                   .jobno = earlier.jobno,
                                   .number = earlier.number,
                                   .emp_status = status::confirmed,
                                   .startdate = today,
                                   .pay = earlier.pay,
                                   .bill = earlier.bill,
                                   .qtype = earlier.qtype,
                                   .skillcode = earlier.skillcode,
                                   .tookit = findJobOrder(db, earlier.jobno).value_or(Joborder{}).tookit,
                                   .lednum = earlier.lednum,
                                   .ledname = earlier.ledname,
                                   .reference = earlier.reference,
                                   .notes = "Re-Assigned"});
    });
    return added;
}

} // namespace talvs::assignments
