/*
 * Calls the selection behind each staffing report directly, without its windows, and compares
 * single columns of the chosen rows. Each test adds records that qualify beside records that fail
 * for one reason, such as a date, a status, a type or a missing link. ElementsAre checks order as
 * well as content, so a changed sort fails like a changed filter. The criteria are often reused
 * with one field altered, so later checks in a test depend on the earlier changes.
 */
#include "data/code_tables.h"
#include "data/employees.h"
#include "reports_office.h"

// The rows of each staffing report, case by case.
namespace talvs::reports {
namespace {

using Selections = ReportsOffice;

TEST_F(Selections, TheContactReportListsEachEmployeeOnceWithTheCountsOfAllTheirContacts)
{
    contact(ann, today - 3, "09:00:00", "available for CLERICAL work. Types 60 wpm");
    contact(bob, today - 2, "10:00:00", "Called back");
    contact(ann, today - 1, "08:00:00", "Available for industrial work.");
    contact(ann, today - 1, "14:30:00", "Said she is Available for clerical work.");
    contact(ann, today - 30, "09:00:00", "Available for clerical work.");
    const Premploy cy = addEmployee("100000003", "CARR, CY");
    // Without the second employee record the contact of today is left out, although its date is in
    // the range.
    db.from(premplo2).where(&Premplo2::emp_number, cy.emp_number).remove();
    contact(cy, today, "09:00:00", "Available for clerical work.");

    const Report report = contactReport(db, {today - 7, today});
    EXPECT_THAT(printedColumn(report, &Qcontact::emp_name), ElementsAre("ADAMS, ANN", "BAKER, BOB"));
    // The row shows the latest contact. Ann has two on the same day, so the time decides, and
    // 14:30 wins over 08:00.
    EXPECT_THAT(printedColumn(report, &Qcontact::con_time), ElementsAre("14:30:00", "10:00:00"));
    // Ann's three counts add up to 3, the number of her contacts inside the range; the one of 30
    // days ago would make a fourth.
    EXPECT_THAT(printedColumn(report, &Qcontact::mindu), ElementsAre(1, 0));
    EXPECT_THAT(printedColumn(report, &Qcontact::mcler), ElementsAre(1, 0));
    EXPECT_THAT(printedColumn(report, &Qcontact::mothe), ElementsAre(1, 1));
}

TEST_F(Selections, CurrentConfirmationsAreConfirmedTemporaryAssignmentsStartingInThePeriod)
{
    const Premploy cy = addEmployee("100000003", "CARR, CY");
    const Premploy eve = addEmployee("100000005", "EVANS, EVE");
    // With this pcycle value Bob is not listed, though his assignment is otherwise like Eve's.
    change(premploy, bob, [](Premploy& employee) { employee.pcycle = "S"; });
    // Eve is stored before Ann, so the expected order shows that the rows are sorted and not taken
    // as stored.
    addAssignment(eve, boltOrder);
    addAssignment(ann, acmeOrder);
    addAssignment(bob, boltOrder);
    addAssignment(cy, acmeOrder, [](Prassign& assignment) { assignment.emp_status = status::accepted; });
    addAssignment(cy, boltOrder, [&](Prassign& assignment) { assignment.startdate = today - 30; });

    const ConfirmationCriteria criteria{allTypes(), {today - 10, today}};
    EXPECT_THAT(printedColumn(currentConfirmations(db, criteria, Side::Client), &Actjob::emp_name),
                ElementsAre("ADAMS, ANN", "EVANS, EVE"));
    // Eve's assignment is for the industrial client and drops out when only the blank and clerical
    // types are chosen.
    const ConfirmationCriteria clerical{{"", skill_type::clerical}, {today - 10, today}};
    EXPECT_THAT(printedColumn(currentConfirmations(db, clerical, Side::Staffer), &Actjob::emp_name),
                ElementsAre("ADAMS, ANN"));
}

TEST_F(Selections, DailyConfirmationsNeedTheOrdersDepartmentAndSortAcrossTheNewYearByDate)
{
    // Unlike in the current confirmations, this value does not keep Bob out of the daily ones.
    change(premploy, bob, [](Premploy& employee) { employee.pcycle = "S"; });
    const Premploy cy = addEmployee("100000003", "CARR, CY");
    const Joborder withoutDepartment = addJobOrder(acme);
    addAssignment(ann, acmeOrder, [](Prassign& assignment) { assignment.startdate = Date(2026, 1, 2); });
    addAssignment(bob, boltOrder, [](Prassign& assignment) { assignment.startdate = Date(2025, 12, 29); });
    // Date and status would qualify; the order has no department, and that alone keeps the row
    // out.
    addAssignment(cy, withoutDepartment, [](Prassign& assignment) { assignment.startdate = Date(2025, 12, 30); });

    DailyCriteria criteria{allTypes(), {status::confirmed}, {Date(2025, 12, 28), Date(2026, 1, 3)}, ""};
    // 29 December 2025 comes before 2 January 2026. Sorted as text with the month first, 01/02
    // would come before 12/29.
    EXPECT_THAT(printedColumn(dailyConfirmations(db, criteria, Side::Client), &Daily::emp_name),
                ElementsAre("BAKER, BOB", "ADAMS, ANN"));

    // A shorter client number is a prefix.
    criteria.client = " 201";
    EXPECT_THAT(printedColumn(dailyConfirmations(db, criteria, Side::Staffer), &Daily::emp_name),
                ElementsAre("BAKER, BOB"));
    criteria.client = "20";
    EXPECT_EQ(dailyConfirmations(db, criteria, Side::Client).chosenRows().size(), 2);
    // An empty set of statuses selects nothing; it does not mean every status.
    criteria.statuses.clear();
    EXPECT_THAT(dailyConfirmations(db, criteria, Side::Client).chosenRows(), IsEmpty());
}

TEST_F(Selections, CalendarShiftsSortByTheirStartAndCountTheirPaidHours)
{
    const Prassign anns = addAssignment(ann, acmeOrder);
    shift(anns, today + 1, 7, 0, 240);
    shift(anns, today, 13, 0, 240);
    // From 8:00, 510 minutes end at 16:30. The 8.5 hours less the unpaid half hour leave the 8
    // that are expected below.
    shift(anns, today, 8, 0, 510, [](AssgAppt& shift) { shift.unpaid_amt = 0.5_d; });
    change(premploy, bob, [](Premploy& employee) { employee.pcycle = "S"; });
    shift(addAssignment(bob, boltOrder), today, 9, 0, 60);
    // The shift names Bob, but its assignment is Ann's. The two must agree, so it appears under
    // neither of them.
    shift(anns, today, 10, 0, 60, [&](AssgAppt& shift) { shift.mrec_id = bob.emp_number; }); // not bob's assignment

    const ConfirmationCriteria criteria{allTypes(), {today, today + 1}};
    const Report report = calendarConfirmations(db, criteria, Side::Employee);
    EXPECT_EQ(report.layout(), "actjobe_CAL");
    // The order follows the moment of the start, not the printed text, which would put 01:00 PM
    // before 08:00 AM and tomorrow's 07:00 AM between them.
    EXPECT_THAT(printedColumn(report, &CalendarShift::timestart), ElementsAre("08:00 AM", "01:00 PM", "07:00 AM"));
    EXPECT_THAT(printedColumn(report, &CalendarShift::timeend), ElementsAre("04:30 PM", "05:00 PM", "11:00 AM"));
    EXPECT_THAT(printedColumn(report, &CalendarShift::esthrs), ElementsAre(8, 4, 4));
    EXPECT_THAT(
        printedColumn(calendarConfirmations(db, {allTypes(), {today, today}}, Side::Client), &CalendarShift::startdate),
        ElementsAre(today, today));
}

TEST_F(Selections, JobOrdersEndingListAnOrderWithoutAssignmentsOnceAndOnlyTheChosenStatuses)
{
    change(joborder, acmeOrder, [&](Joborder& order) { order.enddate = today + 2; });
    change(joborder, boltOrder, [&](Joborder& order) { order.enddate = today + 3; });
    addAssignment(ann, boltOrder, [](Prassign& assignment) { assignment.emp_status = status::finished; });
    addAssignment(bob, boltOrder);
    // This order has an assignment, but none with a chosen status. It is left out and does not
    // count as an order without assignments.
    const Joborder allFinished = addJobOrder(acme, [&](Joborder& order) { order.enddate = today + 4; });
    addAssignment(ann, allFinished, [](Prassign& assignment) { assignment.emp_status = status::finished; });
    addJobOrder(bolt); // no end date

    DailyCriteria criteria{allTypes(), {status::confirmed}, {today, today + 7}, ""};
    const Report report = jobOrdersEnding(db, criteria, Side::Client);
    // The order without assignments gives one row with an empty name. The other order gives a row
    // for Bob only, because Ann's status there is not chosen.
    EXPECT_THAT(printedColumn(report, &Edaily::jobno), ElementsAre(acmeOrder.jobno, boltOrder.jobno));
    EXPECT_THAT(printedColumn(report, &Edaily::emp_name), ElementsAre("", "BAKER, BOB"));

    // No status ticked leaves the orders without assignments; no type ticked still prints a blank type.
    criteria.statuses.clear();
    EXPECT_THAT(printedColumn(jobOrdersEnding(db, criteria, Side::Staffer), &Edaily::jobno),
                ElementsAre(acmeOrder.jobno));
    // Only the blank type is chosen. Bob's row at this client has a type and drops out, while the
    // acme order without an assignment passes once the client is cleared.
    criteria = {{""}, {status::confirmed}, {today, today + 7}, bolt.number};
    EXPECT_THAT(jobOrdersEnding(db, criteria, Side::Client).chosenRows(), IsEmpty());
    criteria.client = "";
    EXPECT_THAT(printedColumn(jobOrdersEnding(db, criteria, Side::Client), &Edaily::jobno),
                ElementsAre(acmeOrder.jobno));
}

TEST_F(Selections, AssignmentsEndedNeedTheirDepartmentAndSkillAndIncludeBothEndsOfTheRange)
{
    const Premploy cy = addEmployee("100000003", "CARR, CY");
    const Premploy dee = addEmployee("100000004", "DOYLE, DEE");
    const Joborder withoutDepartment = addJobOrder(acme);
    const Joborder unknownSkill =
        addJobOrder(acme, [&](Joborder& order) { order.cliid = acmeFloor.cliid, order.skillcode = "ZZZZ"; });
    addAssignment(bob, boltOrder, [](Prassign& assignment) { assignment.enddate = today; });
    addAssignment(ann, acmeOrder, [](Prassign& assignment) { assignment.enddate = today - 6; });
    // One day before the range starts, next to Ann's on its first day, so the pair marks the lower
    // limit.
    addAssignment(cy, acmeOrder, [](Prassign& assignment) { assignment.enddate = today - 7; });
    // Dee has three assignments that end today. This one lacks a department and the next has a
    // skill code that is not on file, so only the third can put her on the list.
    addAssignment(dee, withoutDepartment, [](Prassign& assignment) { assignment.enddate = today; });
    addAssignment(dee, unknownSkill, [](Prassign& assignment) { assignment.enddate = today; });
    addAssignment(dee, acmeOrder, [](Prassign& assignment) {
        assignment.enddate = today, assignment.emp_status = status::finished, assignment.qtype = "";
    });

    DailyCriteria criteria{allTypes(), {status::confirmed, status::finished}, {today - 6, today}, ""};
    // Sorted by client and then by name: Doyle at ACME TOOL comes before Baker at BOLT WORKS.
    EXPECT_THAT(printedColumn(assignmentsEnded(db, criteria), &Endassign::emp_name),
                ElementsAre("ADAMS, ANN", "DOYLE, DEE", "BAKER, BOB"));
    criteria.types = {"", skill_type::industrial}; // the blank type passes
    const Report report = assignmentsEnded(db, criteria);
    // Ann's clerical assignment is dropped, while Dee's passes through its blank qtype.
    EXPECT_THAT(printedColumn(report, &Endassign::emp_name), ElementsAre("DOYLE, DEE", "BAKER, BOB"));
    EXPECT_THAT(printedColumn(report, &Endassign::contact), ElementsAre("PAT MORGAN", "DANA WEST"));
    criteria.client = bolt.number;
    EXPECT_THAT(printedColumn(assignmentsEnded(db, criteria), &Endassign::emp_name), ElementsAre("BAKER, BOB"));
}

TEST_F(Selections, UnemploymentListsEveryFlaggedEmployee)
{
    // Bob is made inactive as well, to show that the flag alone decides and the status does not.
    // Ann has no flag and is not listed.
    change(premploy, bob, [](Premploy& employee) { employee.unemp = true, employee.emp_status = status::inactive; });
    const Report report = unemployment(db);
    EXPECT_THAT(printedColumn(report, &Unemploy::emp_name), ElementsAre("BAKER, BOB"));
}

} // namespace
} // namespace talvs::reports
