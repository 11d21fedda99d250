/*
 * Gathers the data for the printed reports about one employee. prepare() passes the chosen report
 * to layoutsOf(), which calls a builder or makes the report in place, and then adds the master
 * record to each result. A builder names the layout, gives it its main rows and may attach related
 * records or single values by name. The result is a vector because the clerical choice yields two
 * layouts.
 */
#include "employees/reports.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/skills.h"
#include "employees/name_list.h"
#include "platform/core/text.h"

namespace talvs::employees {

namespace {

// Works for record types with an emp_number member; deductions are keyed by ded_empnum and so are
// queried directly.
template <class R>
Query<R> rowsOf(const Database& db, const Table<R>& table, const Premploy& employee)
{
    return db.from(table).where(&R::emp_number, employee.emp_number);
}

Report master(const Database& db, const Premploy& employee)
{
    // The cities are flattened into one string, so two held names become "Dayton, Akron".
    return Report{"emp1a", employee}.set("tempcitystring", joined(locationsOf(db, employee.emp_number).held(), ", "));
}

std::vector<Report> clerical(const Database& db, const Premploy& employee)
{
    return {Report{"empcsk1", rowsOf(db, pallskill, employee).first()}.with("premplo2",
                                                                            rowsOf(db, premplo2, employee).first()),
            Report{"empsoft", rowsOf(db, prsoftsk, employee).all()}};
}

Report customizable(const Database& db, const Premploy& employee)
{
    const std::vector<Equery> screens = rowsOf(db, equery, employee).all();
    return Report{"PEQUERY", screens}
        .set("memployee", employee.emp_number)
        .set("wtitle", screens.empty() ? "" : screens.front().title)
        .set("pritot", 0); // an employee's answers carry no weights
}

Report adjustments(const Database& db, const Premploy& employee)
{
    // A deduction row finds its text by code, t_dedcode against ded_code.
    return Report{"empded1", db.from(prdeduct).where(&Prdeduct::ded_empnum, employee.emp_number).all()}.relate(
        "prdedtxt", db.from(prdedtxt).all(), &Prdedtxt::t_dedcode, "ded_code");
}

Report assignments(const Database& db, const Premploy& employee)
{
    // Used twice: unordered to pick the clients that occur in these assignments, and ordered for
    // the rows themselves.
    const auto own = rowsOf(db, prassign, employee);
    const auto clients = db.from(arcustmr).where(own.holds(&Prassign::number, &Arcustmr::number));
    return Report{"empasg1", own.orderBy(showlist()).all()}
        .relate("client", clients.all(), &Arcustmr::number, "number")
        .set("memployee", employee.emp_number);
}

Report interview(const Database& db, const Premploy& employee)
{
    return Report{"empinv1", employee}.with("premplo2", rowsOf(db, premplo2, employee).first());
}

Report contacts(const Database& db, const Premploy& employee, DateRange dates)
{
    const auto log = rowsOf(db, prcontac, employee)
                         .where(col(&Prcontac::con_date).within(dates))
                         .orderBy({&Prcontac::con_date, &Prcontac::con_time});
    // The range goes to the layout as well as into the filter, so the layout can show the period
    // asked for.
    return Report{"empcon1", log.all()}.set("sdate", dates.first).set("fdate", dates.last);
}

std::vector<Report> layoutsOf(const Database& db, const Premploy& employee, EmployeeReport report, DateRange dates)
{
    switch (report) {
    case EmployeeReport::Master:
        return {master(db, employee)};
    case EmployeeReport::Industrial:
        return {Report{"empisk1", rowsOf(db, pallskill, employee).first()}};
    case EmployeeReport::Clerical:
        return clerical(db, employee);
    case EmployeeReport::Customizable:
        return {customizable(db, employee)};
    case EmployeeReport::Adjustments:
        return {adjustments(db, employee)};
    case EmployeeReport::Assignments:
        return {assignments(db, employee)};
    case EmployeeReport::Interview:
        return {interview(db, employee)};
    case EmployeeReport::Contacts:
        return {contacts(db, employee, dates)};
    case EmployeeReport::Resume:
        return {Report{"resume", rowsOf(db, resumes, employee).all()}};
    }
    // Reached only by a value outside the enumeration, since each named one returns above.
    return {};
}

} // namespace

std::vector<Report> prepare(const Database& db, const Premploy& employee, EmployeeReport report, DateRange contactDates)
{
    std::vector<Report> reports = layoutsOf(db, employee, report, contactDates);
    // Taken by reference, or the record would be added to a copy and lost.
    for (Report& each : reports)
        each.with("employee", employee);
    return reports;
}

} // namespace talvs::employees
