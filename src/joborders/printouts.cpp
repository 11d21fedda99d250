/*
 * Builds three reports for one job order: its sheet, its candidates and its schedules. The two
 * lists read the order's assignments through assignmentsOf and match them with employee rows
 * through ofItsEmployees. Each report then passes through about, which attaches the order, client,
 * department and skill that the layouts share. Nothing is written to the database.
 */
#include "joborders/printouts.h"

#include "assignments/lookups.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/job_criteria.h"
#include "platform/core/text.h"

namespace talvs::joborders {
namespace {

/// A row of `jassign`.
struct Candidate : Record {
    RECORD(Candidate);
    COLUMN(emp_number, Text<9>);
    COLUMN(jobno, Text<10>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_status, Text<3>); // of the employee
    COLUMN(emp_phone, Text<13>);
    COLUMN(prinum, Integer<6>);
    COLUMN(emp_stat_b, Text<3>); // the status of the assignment
    COLUMN(startdate, Date);
    COLUMN(enddate, Date);
    COLUMN(cqual, Flag);
    COLUMN(unemp, Flag);
    COLUMN(record_id, Integer<10>);
};

struct ScheduledAssignment : Prassign {
    DERIVED_RECORD(ScheduledAssignment, Prassign);
    COLUMN(schedule, Memo); // the filled day lines in words
};

// A line counts when its `m` is filled; times without it are dropped. With `m` "MON", `s` "1",
// `st` "8:00" and `f` "5:00", the line reads "MON 1 8:00-5:00", and a semicolon parts it from the
// next.
std::string scheduleOf(const Prassign& assignment)
{
    std::vector<std::string> days;
    for (int line = 0; line < Prassign::dayLines; ++line) {
        const std::string times = joinedFilled({assignment.st[line], assignment.f[line]}, "-");
        if (!isBlank(assignment.m[line]))
            days.push_back(joinedFilled({assignment.m[line], assignment.s[line], times}, " "));
    }
    return joined(days, "; ");
}

Query<Prassign> assignmentsOf(const Database& db, const Joborder& order)
{
    return db.from(prassign).where(&Prassign::jobno, order.jobno);
}

/// The row that a per-employee table has for each employee on the order.
template <class R>
auto ofItsEmployees(const Database& db, const Joborder& order, const Table<R>& table)
{
    // The result is keyed by employee number. An employee without a row in the table has no entry,
    // so test with contains before calling at.
    return db.from(table)
        .where(assignmentsOf(db, order).holds(&Prassign::emp_number, &R::emp_number))
        .byKey(&R::emp_number);
}

Report about(const Database& db, const Joborder& order, Report report)
{
    return report.with("order", order)
        .with("client", findClient(db, order.custno))
        .with("department", assignments::departmentOf(db, order))
        .with("skill", db.find(prskill, &Prskill::skill_code, order.skillcode));
}

} // namespace

Report orderSheet(const Database& db, const Joborder& order)
{
    return about(db, order, {"JOBORD", order})
        .child("titles", db.from(jtitle).where(&Jtitle::jobno, order.jobno).all());
}

Report prinjob(const Database& db, const Joborder& order)
{
    const auto employees = ofItsEmployees(db, order, premploy);
    const auto seconds = ofItsEmployees(db, order, premplo2);
    std::vector<Candidate> candidates;
    assignmentsOf(db, order).each([&](const Prassign& assignment) {
        // An assignment whose employee lacks a row in either table is left off the list.
        if (!employees.contains(assignment.emp_number) || !seconds.contains(assignment.emp_number))
            return;
        // The assignment's columns go in first and the employee's are laid over them. Both tables
        // have an emp_status, so the employee's wins here, and the assignment's is put into
        // emp_stat_b on the next line.
        Candidate row = copyByName(employees.at(assignment.emp_number), copyByName<Candidate>(assignment));
        row.emp_stat_b = assignment.emp_status;
        // The priority is worked out again for the printout from the stored one and the
        // assignment's status; the stored row keeps its value.
        row.prinum = priorityFor(assignment.prinum, assignment.emp_status);
        row.unemp = seconds.at(assignment.emp_number).unemp;
        candidates.push_back(std::move(row));
    });
    // Negating the priority puts the highest first while names still run upwards: 9 becomes -9 and
    // comes before -5. Equal pairs stay in the order they were read.
    std::ranges::stable_sort(candidates, {}, [](const Candidate& row) { return std::pair(-row.prinum, row.emp_name); });
    return about(db, order, {"joblist", std::move(candidates)});
}

Report scheduleList(const Database& db, const Joborder& order, bool seesStaff)
{
    std::vector<ScheduledAssignment> rows;
    // Ascending recnum less prinum is the same order as descending rank in staffingList, which is
    // prinum less recnum. Change the two together, or paper and screen will differ.
    assignmentsOf(db, order)
        .where(ofVisibleEmployee(db, &Prassign::emp_number, seesStaff))
        .orderBy({col(&Prassign::recnum) - col(&Prassign::prinum)})
        .each([&](const Prassign& assignment) {
            rows.push_back({assignment, scheduleOf(assignment)});
        });
    return about(db, order, {"qassgtime", std::move(rows)})
        .relate("employee", ofItsEmployees(db, order, premploy), &Premploy::emp_number, "emp_number");
}

} // namespace talvs::joborders
