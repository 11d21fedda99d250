/*
 * Gathers what is needed to check the employees about to be paid. unpaidLines yields the posted
 * lines still waiting for pay, and the other functions take such a list, reduce it to distinct
 * employee numbers and fetch the matching tax set-ups or deductions. The two reports relate those
 * tables to their main rows instead of copying columns into them.
 */
#include "timecards/verification.h"

#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/timecards.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs::timecards {
namespace {

// An employee may have several unpaid lines; the set keeps each number once, so the queries built
// from it do not repeat employees.
std::set<std::string> employeesOf(const std::vector<UnpaidLine>& lines)
{
    std::set<std::string> numbers;
    for (const UnpaidLine& line : lines)
        numbers.insert(line.employee);
    return numbers;
}

} // namespace

std::vector<UnpaidLine> unpaidLines(const Database& db, bool seesStaff)
{
    // One entry per line, not per employee: somebody with three unpaid lines appears three times,
    // in a row thanks to the sort by name and number.
    std::vector<UnpaidLine> lines;
    db.from(postempt)
        .where(!col(&Postempt::prprocess) && ofVisibleEmployee(db, &Postempt::employee, seesStaff))
        .only({&Postempt::employee, &Postempt::emplname})
        .orderBy({&Postempt::emplname, &Postempt::employee})
        .each([&](const Postempt& line) { lines.push_back({.employee = line.employee, .emplname = line.emplname}); });
    return lines;
}

TaxSetUps taxSetUps(const Database& db, const std::vector<UnpaidLine>& lines)
{
    // The result holds these columns alone. They include the six that TaxGaps tests, so a new test
    // there needs its column added here too.
    return db.from(premploy)
        .where(col(&Premploy::emp_number).in(employeesOf(lines)))
        .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_freqny, &Premploy::emp_pay,
               &Premploy::emp_fica, &Premploy::emp_sick, &Premploy::emp_fedtax, &Premploy::emp_fedded,
               &Premploy::emp_sttax, &Premploy::emp_sttded, &Premploy::emp_lctax, &Premploy::emp_lctded,
               &Premploy::emp_uetax, &Premploy::emp_ueded})
        .byKey(&Premploy::emp_number);
}

// A gap counts only if its own flag is set, and one match is enough. With no flag set nobody is
// found, whatever the set-up lacks.
bool TaxGaps::anyFoundIn(const Premploy& employee) const
{
    return (nofica && !employee.emp_fica) || (nomdcr && !employee.emp_sick) ||
           (nofed && isBlank(employee.emp_fedtax)) || (nostate && isBlank(employee.emp_sttax)) ||
           (noloc && isBlank(employee.emp_lctax)) || (nounp && isBlank(employee.emp_uetax));
}

Report verificationList(const Database& db, std::vector<UnpaidLine> lines)
{
    std::ranges::stable_sort(lines, {}, &UnpaidLine::emplname);
    // Built before the return statement moves `lines` into the report, since the employee numbers
    // are read from it.
    const auto employees = db.from(premploy).where(col(&Premploy::emp_number).in(employeesOf(lines)));
    return Report{"PREPAY", std::move(lines)}.relate("premploy", employees.all(), &Premploy::emp_number, "employee");
}

Report deductionList(const Database& db, const std::vector<UnpaidLine>& lines)
{
    const std::set<std::string> numbers = employeesOf(lines);
    // The deductions are the rows of this report, so an employee without any does not show up in
    // it.
    const auto deductions = db.from(prdeduct).where(col(&Prdeduct::ded_empnum).in(numbers));
    const auto employees = db.from(premploy).where(col(&Premploy::emp_number).in(numbers));
    return Report{"empded1", deductions.orderBy({&Prdeduct::ded_empnum}).all()}
        .relate("employee", employees.all(), &Premploy::emp_number, "ded_empnum")
        .relate("prdedtxt", db.from(prdedtxt).all(), &Prdedtxt::t_dedcode, "ded_code");
}

} // namespace talvs::timecards
