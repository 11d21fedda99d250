/*
 * Lists a client's assignments in the chosen statuses, each with its employee's name and pay
 * cycle. The assignment query serves twice: first to pick the employees to load, then to walk the
 * assignments, which are joined to those employees in memory.
 */
#include "clients/activity.h"

#include "data/assignments.h"
#include "data/employees.h"

namespace talvs::clients {

std::vector<Cliemp> employeeActivity(const Database& db, const std::string& client, DateRange dates,
                                     const std::set<std::string>& statuses, bool seesStaff)
{
    const Term start = col(&Prassign::startdate);
    // An assignment without a start date passes whatever the range, so undated ones are not lost.
    const auto assignments = db.from(prassign)
                                 .where(&Prassign::number, client)
                                 .where(col(&Prassign::emp_status).in(statuses))
                                 .where(start.within(dates) || start.empty());
    const auto employees = db.from(premploy)
                               .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::pcycle})
                               .where(assignments.holds(&Prassign::emp_number, &Premploy::emp_number))
                               .where(visibleEmployees(seesStaff))
                               .byKey(&Premploy::emp_number);

    std::vector<Cliemp> rows;
    assignments.each([&](const Prassign& assignment) {
        const auto employee = employees.find(assignment.emp_number);
        // Employees hidden from this user, or not on file, are absent from the map, and their
        // assignments are left out.
        if (employee == employees.end())
            return;
        rows.push_back({.number = assignment.emp_number,
                        .name = employee->second.emp_name,
                        .job = assignment.jobno,
                        .pay = assignment.pay,
                        .bill = assignment.bill,
                        .start = assignment.startdate,
                        .end = assignment.enddate,
                        .status = assignment.emp_status,
                        .skill = assignment.skillcode,
                        .pcycle = employee->second.pcycle,
                        .notes = assignment.notes});
    });
    // The sort is stable, so one employee's assignments stay in the order in which the query gave
    // them.
    std::ranges::stable_sort(rows, {}, &Cliemp::name);
    return rows;
}

} // namespace talvs::clients
