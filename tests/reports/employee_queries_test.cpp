/*
 * Checks two employee queries, deductions and referrals by source, by calling them directly, and
 * the report of closed job orders through its screen. Each test mixes valid rows with rows whose
 * partner record is missing or out of range, so that a lost join or filter changes the result.
 */
#include "data/code_tables.h"
#include "data/deductions.h"
#include "reports/employee_queries.h"
#include "reports_office.h"

namespace talvs::reports {
namespace {

using EmployeeQueries = ReportsOffice;

// A deduction is listed only if both its employee and its code are on file; the last two rows
// entered miss one each. Rows come back by employee name, so ann is first although bob's was
// entered before hers.
TEST_F(EmployeeQueries, DeductionsNeedTheirEmployeeAndCode)
{
    const std::string code = db.from(prdedtxt).first().value().t_dedcode;
    add(prdeduct, {.ded_empnum = bob.emp_number, .ded_code = code, .ded_amount = 25});
    add(prdeduct, {.ded_empnum = ann.emp_number, .ded_code = code, .ded_amount = 10});
    add(prdeduct, {.ded_empnum = ann.emp_number, .ded_code = "#"});
    add(prdeduct, {.ded_empnum = "999999999", .ded_code = code});
    const std::vector<Ededuct> rows = ededuct(db);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].emp_name, "ADAMS, ANN");
    EXPECT_EQ(rows[0].ded_amount, 10);
    EXPECT_EQ(rows[1].t_dedtext, db.from(prdedtxt).first().value().t_dedtext);
}

TEST_F(EmployeeQueries, ReferralsCountTheEmployeesEnteredInThePeriodBySource)
{
    change(premploy, ann, [](Premploy& employee) { employee.hearof = "NEWSPAPER"; });
    addEmployee("100000003", "CARR, CY", [](Premploy& employee) { employee.hearof = "NEWSPAPER"; });
    const Premploy old = addEmployee("100000004", "DOYLE, DEE", [](Premploy& employee) { employee.hearof = "WEB"; });
    // The entry date is kept in premplo2, not in premploy, so moving it there by 40 days takes
    // this employee out of the week.
    db.from(premplo2).where(&Premplo2::emp_number, old.emp_number).update({{&Premplo2::empdate, today - 40}});
    const Premploy none = addEmployee("100000005", "EVANS, EVE", [](Premploy& employee) { employee.hearof = "WEB"; });
    // Without a premplo2 row there is no entry date, and the employee is not counted. Both WEB
    // employees are thus excluded, and WEB gets no line at all.
    db.from(premplo2).where(&Premplo2::emp_number, none.emp_number).remove();

    std::vector<std::string> counts;
    for (const Myadver& row : adver(db, {today - 7, today}))
        counts.push_back(row.hearof + "=" + std::to_string(row.cnt));
    EXPECT_THAT(counts, ElementsAre("=1", "NEWSPAPER=2"));
    EXPECT_THAT(adver(db, {today + 1, today + 7}), IsEmpty());
}

TEST_F(EmployeeQueries, TheClosedOrdersAreReachedByNameWithTheirCountsRecounted)
{
    // Closes the order and stores a count of 7 that is wrong on purpose. Opening the report must
    // replace it with 1: ann's assignment counts, while bob's, merely interested, does not.
    change(joborder, boltOrder, [](Joborder& order) { order.openings = false, order.emphave = 7; });
    addAssignment(ann, boltOrder);
    addAssignment(bob, boltOrder, [](Prassign& assignment) { assignment.emp_status = status::interested; });
    open(screens::openrepc);
    EXPECT_EQ(ui.title(), "Available Skill Titles");
    // The skill titles come up first in a list of their own, which has to be closed before Screen
    // can be clicked.
    ui.click("Select All");
    ui.close();
    ui.click("Screen");
    const PrintCapture::Printout& report = printed.of("opening");
    EXPECT_THAT(report.text, AllOf(HasSubstr("BOLT WORKS"), Not(HasSubstr("ACME"))));
    EXPECT_EQ(stored(joborder, boltOrder).emphave, 1);
    EXPECT_EQ(report.line("Openings:"), "Openings: 1 1 1 1 0");
}

} // namespace
} // namespace talvs::reports
