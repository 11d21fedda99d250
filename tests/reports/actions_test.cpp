/*
 * Opens report screens by key, answers their dialogs and compares lines of the printed layout. The
 * helpers onScreen(), everyType() and period() each answer the dialog in front, so the order in
 * which a test calls them is the order in which that report must ask. The fixture supplies one
 * assignment for Ann at Acme and one for Bob at Bolt, and the tests move their dates or add shifts
 * to decide who is printed.
 */
#include "clients/departments.h"
#include "reports_office.h"

#include <QWidget>

// Each report from its key: the dialogs in their order, and what is printed.
namespace talvs::reports {
namespace {

// The two assignments differ in hours so that a total shows whose were counted: 72.50 is both,
// 32.50 is Bob's alone. Bob's also carries the staffer name TESTER, which the reports by staffer
// print.
class ReportActions : public ReportsOffice {
protected:
    void SetUp() override
    {
        change(premploy, ann, [](Premploy& employee) { employee.emp_phone = "(610)555-0101"; });
        anns = addAssignment(ann, acmeOrder, [](Prassign& assignment) { assignment.esthrs = 40; });
        bobs = addAssignment(bob, boltOrder, [&](Prassign& assignment) {
            assignment.startdate = today - 1, assignment.esthrs = 32.5_d, assignment.tookit = "TESTER";
        });
    }

    /// Where a box of the window in front stands, in reading order: row first, then column.
    std::pair<int, int> place(const char* box)
    {
        // Positions are mapped to the window because a widget's own position is relative to its
        // parent. The vertical one goes first since pairs compare by their first member.
        const QPoint at = ui.widget(box)->mapTo(ui.window(), QPoint());
        return {at.y(), at.x()};
    }

    Prassign anns;
    Prassign bobs;
};

TEST_F(ReportActions, TheContactReportAsksWhereThenWhen)
{
    contact(ann, today - 1, "08:00:00", "Available for industrial work.");
    contact(ann, today, "09:15:00", "Available for clerical work, Monday on.");
    contact(bob, today, "10:00:00", "No answer");
    open(screens::applcant);
    EXPECT_EQ(ui.title(), "Print Options");
    onScreen();
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    period({today - 7, today});
    // The comma after "work" makes the second note one of the others.
    const PrintCapture::Printout& report = printed.of("applcant");
    // The three closing counts sort Ann's notes: yesterday's falls in the first, today's in the
    // last. The date and time shown are those of her latest contact. In the totals, Bob's "No
    // answer" raises the last count to 2.
    EXPECT_EQ(report.line("ADAMS"), "ADAMS, ANN 100000001 (610)555-0101 AVL 03/11/2026 03/11/2026 09:15:00 TES 1 0 1");
    EXPECT_EQ(report.line("Employees:"), "Employees: 2 1 0 2");
}

TEST_F(ReportActions, CurrentConfirmationsAskTheirQuestionsInTheOrderOfTheirSide)
{
    open(screens::actjob);
    period({today - 10, today});
    onScreen();
    everyType();
    EXPECT_EQ(printed.of("actjob").line("DOCK"), "BOLT WORKS (20100) DOCK, DANA WEST, (814)555-0140, ext. 12");
    EXPECT_EQ(printed.of("actjob").line("Confirmed:"), "Confirmed: 2 72.50");

    open(screens::actjobs);
    EXPECT_EQ(ui.title(), "Available Skill Titles");
    // Clearing the boxes first matters because ticks are remembered between reports; with
    // industrial alone ticked, just Bob's 32.50 hours remain.
    ui.click("Select None");
    ui.tick("2 - INDUSTRIAL");
    ui.close();
    // Here the job types were asked before the period, whereas actjob asks for them last.
    period({today - 10, today});
    onScreen();
    EXPECT_EQ(printed.of("actjobs").line("Staffer:"), "Staffer: TESTER");
    EXPECT_EQ(printed.of("actjobs").line("Confirmed:"), "Confirmed: 1 32.50");
    EXPECT_THAT(printed.of("actjobs").line("Job types:"), testing::EndsWith("Job types: 2"));
}

TEST_F(ReportActions, DailyConfirmationsTakeTheStatusesPeriodAndClient)
{
    open(screens::daily);
    onScreen();
    everyType();
    // The title ends in a space, and the comparison needs it.
    EXPECT_EQ(ui.title(), "Employee Status ");
    EXPECT_TRUE(ui.isTicked("CON"));
    ui.tick("ACC");
    ui.type("Start Date", (today - 10).text());
    ui.close();
    const PrintCapture::Printout& byClient = printed.of("daily");
    EXPECT_THAT(byClient.text, HasSubstr("Statuses: CON, ACC"));
    EXPECT_EQ(byClient.line("ADAMS"), "20000-0001 ACME TOOL (814)555-0140 ext. 12 ADAMS, ANN (610)555-0101 CON");
    EXPECT_EQ(byClient.line("Assignments:"), "Assignments: 2");

    open(screens::dailysd);
    onScreen();
    everyType();
    // ACC was ticked in the other report, daily, so the two share their remembered statuses.
    EXPECT_TRUE(ui.isTicked("ACC")) << "the ticks are remembered";
    ui.type("Start Date", (today - 10).text());
    ui.type("Company #", bolt.number);
    ui.close();
    EXPECT_EQ(printed.of("dailysd").line("Assignments:"), "Assignments: 1");
    EXPECT_EQ(printed.of("dailysd").line("Staffer:"), "Staffer: TESTER");
}

TEST_F(ReportActions, CalendarConfirmationsCountEachShiftsPaidHours)
{
    // The length is in minutes: 510 is 8.5 hours, less 0.5 unpaid gives 8.00, and Bob's 240 add
    // 4.00 for the 12.00 expected below.
    shift(anns, today, 8, 0, 510, [](AssgAppt& shift) { shift.unpaid_amt = 0.5_d; });
    shift(bobs, today, 13, 0, 240);
    for (const auto key : {screens::actjob_cal, screens::actjobe_cal}) {
        open(key);
        period({today, today});
        onScreen();
        everyType();
    }
    open(screens::actjobs_cal);
    // This layout asks for the job types first, unlike the two in the loop, so it cannot join
    // them.
    everyType();
    period({today, today});
    onScreen();
    // 8:00 to 4:30 less half an hour unpaid, and 1:00 to 5:00.
    for (const char* layout : {"actjob_cal", "actjobe_cal", "actjobs_cal"})
        EXPECT_EQ(printed.of(layout).line("Shifts:"), "Shifts: 2 12.00") << layout;
    EXPECT_EQ(printed.of("actjobe_cal").line("ADAMS"), "ADAMS, ANN (100000001)");
    EXPECT_EQ(printed.of("actjobe_cal").line("08:00"),
              "03/11/2026 08:00 AM 04:30 PM 8.00 ACME TOOL 20000-0001 CLER 12.00 18.00");
}

TEST_F(ReportActions, JobOrdersEndingRefreshTheContactsFirstEvenWhenNothingIsPrinted)
{
    change(joborder, acmeOrder, [&](Joborder& order) { order.enddate = today + 2; });
    change(joborder, boltOrder, [&](Joborder& order) { order.enddate = today + 3, order.tookit = "TESTER"; });
    department(acme, "PERSONNEL", "LEE CHAN");
    open(screens::edaily);
    // The department's contact is already in the client's record while the first dialog still
    // waits for an answer, so cancelling the report does not undo it.
    EXPECT_EQ(stored(arcustmr, acme).cname1, "LEE CHAN");
    // Cancelling the choice of printer does not end the run: the types and the criteria are still
    // asked, and then nothing is printed.
    ui.click("Cancel");
    everyType();
    ui.close();
    EXPECT_THAT(printed.all(), IsEmpty());

    open(screens::edailysd);
    onScreen();
    everyType();
    EXPECT_LT(place("REJ"), place("INA"));
    EXPECT_LT(place("INA"), place("NER"));
    // Both orders end inside this week, in two and three days, which gives the two lines counted
    // at the end.
    ui.type("Start Date", today.text());
    ui.type("End Date", (today + 7).text());
    ui.close();
    const PrintCapture::Printout& report = printed.of("edailysd");
    EXPECT_EQ(report.line("ADAMS"),
              "03/13/2026 20000-0001 ACME TOOL LEE CHAN, (814)555-0140 ADAMS, ANN (610)555-0101 CON 03/02/2026");
    EXPECT_EQ(report.line("Staffer: T"), "Staffer: TESTER");
    EXPECT_EQ(report.line("Lines:"), "Lines: 2");
}

TEST_F(ReportActions, AssignmentsEndedAskForTheEndingDays)
{
    change(prassign, anns, [&](Prassign& assignment) { assignment.enddate = today - 2; });
    // Nine days ago lies before the default start of six days ago, so Bob must be missing from the
    // report.
    change(prassign, bobs, [&](Prassign& assignment) { assignment.enddate = today - 9; });
    open(screens::endassign);
    everyType();
    EXPECT_EQ(ui.title(), "Employee Status ");
    EXPECT_TRUE(ui.has("Ending Between"));
    // This dialog lists NER before INA, unlike the other status pickers.
    EXPECT_LT(place("REJ"), place("NER"));
    EXPECT_LT(place("NER"), place("INA"));
    ui.picture("endassign_gettrdat");
    EXPECT_EQ(ui.text("Ending Between"), (today - 6).text());
    ui.close();
    EXPECT_EQ(ui.title(), "Print Options");
    onScreen();
    const PrintCapture::Printout& report = printed.of("endassign");
    EXPECT_EQ(report.line("Ended 03"), "Ended 03/09/2026");
    EXPECT_THAT(report.text, AllOf(HasSubstr("GENERAL CLERICAL"), Not(HasSubstr("BAKER"))));
}

// The criteria have no OK: closing them takes the choices, by Escape too with the start date still being typed.
TEST_F(ReportActions, EscapeInTheEndingDaysKeepsTheStartBeingTyped)
{
    // March 2 is before the default start of March 5, so Bob appears only if the typed March 1 was
    // taken.
    change(prassign, bobs, [&](Prassign& assignment) { assignment.enddate = {2026, 3, 2}; });
    open(screens::endassign);
    everyType();
    ui.click("Ending Between");
    // Escape is pressed with the cursor still in the date box, so the half-entered value has to be
    // stored by the closing itself.
    ui.keys("03/01/2026{Escape}");
    EXPECT_EQ(ui.title(), "Print Options");
    onScreen();
    const PrintCapture::Printout& report = printed.of("endassign");
    EXPECT_THAT(report.text, AllOf(HasSubstr("Assignments ending 03/01/2026 to 03/11/2026"), HasSubstr("BAKER")));
}

TEST_F(ReportActions, UnemploymentListsTheFlaggedAndAsksOnlyWhereToPrint)
{
    change(premploy, ann, [](Premploy& employee) { employee.unemp = true; });
    open(screens::emplump);
    // The printer dialog is the first and last one answered here; Bob, who is not flagged, is left
    // out of the count.
    onScreen();
    EXPECT_EQ(printed.of("emplump").line("ADAMS"), "100000001 ADAMS, ANN 12 ELM STREET (610)555-0101 100-00-0001 AVL");
    EXPECT_EQ(printed.of("emplump").line("Employees:"), "Employees: 1");
}

} // namespace
} // namespace talvs::reports
