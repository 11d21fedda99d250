#include "cards_office.h"
#include "data/checks.h"
#include "paycalc/forms/screens.h"
#include "shell/screens/joborders.h"
#include "shell/screens/paycalc.h"

namespace talvs::timecards {
namespace {

class PostedCardsTest : public CardsOffice {
protected:
    void openPage()
    {
        open(screens::vdocheck);
        ui.page("Posted Timecards");
    }

    // Ann's line is 30 hours at 20.00, or 600.00, and unpaid. Bob's is 35 hours at 12.00, already
    // paid by check 7.
    Postempt annsTime = addPostedTime(annsWork, 30);
    Postempt bobsTime = addPostedTime(bobsWork, 35, [](Postempt& line) {
        line.prprocess = true;
        line.check_id = 7;
    });
};

TEST_F(PostedCardsTest, ThePageKeepsKeyedRatesAndCopiesTheCheckLink)
{
    openPage();
    ui.picture("posted");
    // The page opens on Bob's line. The code ot leaves his rate at 12, and the copy made next is
    // the third line, with his rate and check 7.
    ui.keys("ot{Enter}{Alt+C}");
    EXPECT_THAT(valuesOf(postempt, &Postempt::payrate), ElementsAre(20, 12, 12));
    EXPECT_THAT(valuesOf(postempt, &Postempt::check_id), ElementsAre(0, 7, 7));
    EXPECT_TRUE(ui.isTicked("Paid"));

    // On the copy, code n closes HOURS, and its hours end as 1 instead of 35.
    ui.keys("n{Enter}");
    EXPECT_FALSE(ui.isEnabled("HOURS"));
    ui.keys("25{Enter}");
    ui.answer();
    EXPECT_EQ(ui.notice(), "BILLRATE IS LESS PAYRATE - PAY NO BILL IS NOT ACTIVE");
    EXPECT_THAT(valuesOf(postempt, &Postempt::units), ElementsAre(30, 35, 1));
    ui.click("Last");
    EXPECT_TRUE(ui.isEnabled("HOURS"));
}

TEST_F(PostedCardsTest, ADeductionLineKeepsItsKeyedAmountAsOneUnitThatIsNotBilled)
{
    // Ann's line came from another screen with code A, 30 hours, 20.00 and 31.00. Keying the amount 25.00 leaves it
    // as keyed, makes the hours 1 and the bill rate 0: 25.00 is withheld and nothing billed.
    db.from(postempt).where(&Postempt::employee, ann.emp_number).update({{&Postempt::transcode, "A"}});
    openPage();
    // Leaves Bob's line, on which the page opens, for Ann's.
    ui.keys("{Ctrl+PgDown}");
    EXPECT_EQ(ui.text("Name of employee"), "ADAMS, ANN");
    ui.keys("{Alt+P}25{Tab}");
    const Postempt line = stored(postempt, annsTime);
    EXPECT_THAT((std::vector{line.units, line.payrate, line.billrate, line.payAmount()}), ElementsAre(1, 25, 0, 25));
    EXPECT_FALSE(ui.isEnabled("HOURS"));
}

TEST_F(PostedCardsTest, AKeptFarDateIsNotQuestionedAgain)
{
    openPage();
    const Date far = keepFarDate("BATCH DATE");
    keepFarDate("WK END DATE");
    // Both dates must have ended on the same line, and on that line alone.
    EXPECT_EQ(db.from(postempt).where(&Postempt::batchdate, far).where(&Postempt::wkenddate, far).count(), 1);
}

TEST_F(PostedCardsTest, QualifyingTransactionsAreTheUnpaidOnes)
{
    openPage();
    ui.click("Qualifying Transactions");
    ui.click("Screen");
    EXPECT_THAT(printed.of("prqual").text, Not(HasSubstr("BROWN")));
    // Ann's 30 hours at 20.00 make 600.00; Bob's 35 hours would show here if paid lines were
    // counted.
    EXPECT_THAT(printed.last().line("Employees:"), HasSubstr("Employees: 1 30.00 600.00"));

    ui.click("Transaction Validity");
    // The first row is Bob's line, and the click takes its paid mark away.
    ui.grid().click(0, "Pay");
    ui.close();
    EXPECT_FALSE(stored(postempt, bobsTime).prprocess);
}

TEST_F(PostedCardsTest, ThePayCalculatorRunsOnTheDatesChosen)
{
    // A reference, so the runs recorded later are seen through it.
    const auto& runs = standIn(screens::pay_calculator);
    openPage();
    ui.rightClick("Pay Calculator");
    EXPECT_THAT(ui.answer("Cancel"), HasSubstr("decutions and NOT miscellaneous deductions."));
    EXPECT_THAT(runs, IsEmpty());

    // The right click runs the calculator without miscellaneous deductions, the plain click
    // further down with them.
    ui.rightClick("Pay Calculator");
    ui.answer("OK");
    ui.close();
    ui.close();
    ui.click("Pay Calculator");
    ui.close();
    ui.click("Today");
    ui.close();
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_TRUE(runs[0].excludemisc);
    EXPECT_FALSE(runs[1].excludemisc);
    EXPECT_EQ(runs[1].dates.weekEnding, weekEnding);
    // Today was chosen in place of the saved check date, which is two days later.
    EXPECT_EQ(runs[1].dates.checkDate, today);
    EXPECT_EQ(ui.notice(), "Finished");
}

TEST_F(PostedCardsTest, TheCardInHandIsPaidWithTheHoursJustKeyed)
{
    paycalc::registerScreens(registry);
    // Code P is not valid, so this line goes to the error list and adds nothing to the gross.
    addPostedTime(annsWork, 1, [](Postempt& line) { line.transcode = "P"; });
    openPage();
    ui.click("Next");
    // The 32 is not followed by Enter or Tab: the click on the calculator has to store it first.
    // The gross is then 32 x 20 = 640, where the old 30 hours would give 600.
    ui.keys("{Enter}32");
    ui.click("Pay Calculator");
    ui.close();
    ui.close();
    EXPECT_EQ(ui.notice(), "Finished");
    EXPECT_THAT(valuesOf(prsnapc, &Check::snp_gross), ElementsAre(640));

    ui.click("View Pay Calculator Errors");
    EXPECT_THAT(ui.grid().column("Error"), ElementsAre("INVALID TRANSACTION CODE: P"));
}

TEST_F(PostedCardsTest, AFailedCalculationLeavesTheDatesAndDoesNotSayFinished)
{
    registry.function(screens::pay_calculator, [](Workstation&, const auto&) { throw Refusal("No FICA row"); });
    openPage();
    ui.click("Pay Calculator");
    ui.close();
    ui.click("Today");
    ui.close();
    EXPECT_EQ(ui.answer(), "No FICA row");
    EXPECT_EQ(ui.notice(), "");
    // The date picked with Today was not saved, since the calculation failed.
    EXPECT_EQ(savedPayDates(db).checkDate, checkDate);
}

TEST_F(PostedCardsTest, TooManyRegularHoursOfferTheOvertimeViewOfThePostedLines)
{
    // The worksheet's 8 regular hours and the 36 keyed below make the 44.00 of the warning. The 3
    // hours under DT are not counted, or it would say 47.00.
    add(empltrns, {{.employee = bob.emp_number, .emplname = bob.emp_name, .transcode = "R", .units = 8}});
    addPostedTime(bobsWork, 3, [](Postempt& line) { line.transcode = "DT"; });
    openPage();
    EXPECT_EQ(ui.text("Name of employee"), "BROWN, BOB");
    ui.type("HOURS", "36");
    EXPECT_EQ(ui.message().title, "Warning Employee Has Pay Frequency Of \"W\" and 44.00 Hours!");
    EXPECT_EQ(ui.answer("OK"), "Employee has 8.00 \"R\"  on Timecard Worksheet and 36.00 \"R\"  in Posted Timecards!");

    EXPECT_EQ(ui.title(), "Employee May Require Overtime");
    EXPECT_EQ(ui.text("UNITS"), "36.00");
    ui.grid().type(ui.grid().current(), "Code", "OT");
    // The sign is dropped and digits after the third are ignored, so -8 is stored as 8 and 12345
    // as 123. The last entry puts back the 36 that is checked after closing.
    for (const auto& [typed, units] : {std::pair("-8", 8.0_d), {"12345", 123.0_d}, {"36", 36.0_d}}) {
        ui.grid().type(ui.grid().current(), "Units", typed);
        EXPECT_EQ(stored(postempt, bobsTime).units, units) << typed;
    }
    ui.close();
    EXPECT_EQ(stored(postempt, bobsTime).transcode, "OT");
    EXPECT_EQ(stored(postempt, bobsTime).payrate, 12);
    EXPECT_EQ(stored(postempt, bobsTime).units, 36);
}

TEST_F(PostedCardsTest, TheEditorNeedsThePagesRights)
{
    for (const Right right : {Right::PayCycle, Right::PostedTimecards}) {
        // Lacking either right is enough to be refused, and no window may be left open.
        station.rights = Rights::administrator().without(right);
        open(screens::vtmpost);
        expectNoAccess();
        EXPECT_THAT(ui.titles(), IsEmpty());
    }
}

TEST_F(PostedCardsTest, EachPageAndStepOfTheCycleNeedsItsOwnRight)
{
    struct Case {
        Right right;
        const char* page; // null: the control is the page itself
        const char* control;
    };
    const Case cases[] = {
        {Right::TimecardWorksheet, nullptr, "Timecard Worksheet"},
        {Right::PostedTimecards, nullptr, "Posted Timecards"},
        {Right::GenerateTimesheet, "Timecard Worksheet", "Generate Time Sheet"},
        {Right::ValidateAndProcess, "Timecard Worksheet", "Validate & Process"},
        {Right::PrintTimecards, "Timecard Worksheet", "Print TALVS Timecards"},
        {Right::PreProcessVerification, "Posted Timecards", "Pre-process Verification"},
        {Right::PayCalculator, "Posted Timecards", "Pay Calculator"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        // The granted round shows that the control works at all, so that its being disabled in the
        // other round can be put down to the one missing right.
        for (const bool granted : {true, false}) {
            station.rights = granted ? Rights::administrator() : Rights::administrator().without(each.right);
            open(screens::vdocheck);
            if (each.page)
                ui.page(each.page);
            EXPECT_EQ(ui.isEnabled(each.control), granted);
            ui.close();
        }
    }
}

TEST_F(PostedCardsTest, WithoutAnyPageNoPagesControlWorks)
{
    // The pay cycle opens with this right alone, but neither the worksheet nor the posted page is
    // granted.
    station.rights = {Right::PayCycle};
    open(screens::vdocheck);
    for (const char* control : {"Print Blank Worksheet", "Print Time Sheet", "Transaction Validity"})
        EXPECT_FALSE(ui.isEnabled(control)) << control;
}

TEST_F(PostedCardsTest, TheJobOrderCaptionNeedsTheJobOrderRight)
{
    const auto& orders = standIn(screens::joborder);
    revoke(Right::JobOrders);
    openPage();
    ui.click("JOB ORDER");
    expectNoAccess();
    // The page stays open while the right is given back, so the right has to be looked up at the
    // click. Of the two clicks only this second one reaches the job order screen.
    grant(Right::JobOrders);
    ui.click("JOB ORDER");
    EXPECT_EQ(orders.size(), 1U);
}

TEST_F(PostedCardsTest, TheEditorAppliesNoRulesButKeepsTheClientsName)
{
    // A third job order without openings, which the picker below must leave out.
    addJobOrder(acme, [](Joborder& o) { o.openings = false; });
    open(screens::vtmpost);
    ui.picture("posted_time_editor");
    ui.choose("TRANSCODE", "A");
    ui.type("HOURS", "50");
    ui.type("CUSTOMER #", "10001");
    Postempt line = stored(postempt, annsTime);
    // The client's name follows the number keyed, but the ledger number stays that of Ann's line.
    EXPECT_THAT((std::vector{line.c_name, line.lednum}), ElementsAre("ACME TOOL & DIE", annsTime.lednum));
    // On the page, code A would make the hours 1 and the bill rate 0; here the 50 hours and the
    // 31.00 stand.
    EXPECT_THAT((std::vector{line.units, line.billrate}), ElementsAre(50, 31));

    ui.rightClick("JOB ORDER");
    EXPECT_THAT(ui.grid().column("Job Order"), ElementsAre(acmeOrder.jobno, zenithOrder.jobno));
    ui.pick(zenithOrder.jobno);
    line = stored(postempt, annsTime);
    EXPECT_EQ(line.c_name, "ZENITH INSURANCE");
    EXPECT_EQ(line.wkenddate, today);
    ui.click("BLANK CARD");
    EXPECT_EQ(ui.answer(), "Unable to copy transaction -- Record is not valid!");

    ui.close();
    // The line took today as its week ending date, but the one kept for the workstation has not
    // moved.
    EXPECT_EQ(station.home.get(vesplund::mm_wendate), weekEnding);
}

TEST_F(PostedCardsTest, TheMarkupConfirmedAsItOpenedLeavesTheBillRate)
{
    // Markups that could not be typed: above 999, below 0, between 999 and 999.99.
    struct Case {
        Decimal pay, bill;
        std::string caption;
    };
    // The markup is (bill - pay) / pay: (5000 - 100) / 100 is 4900%, (15 - 20) / 20 is -25% and
    // (109.95 - 10) / 10 is 999.5%.
    const Case cases[] = {{100, 5'000, "4900.00%"}, {20, 15, "-25.00%"}, {10, 109.95_d, "999.50%"}};
    const std::function<void()> openings[] = {[this] { openPage(); }, [this] { open(screens::vtmpost); }};
    for (const auto& openScreen : openings) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.caption);
            // Paid and not billed, so that a bill rate below the pay rate asks nothing.
            db.from(postempt).update(
                {{&Postempt::payrate, each.pay}, {&Postempt::billrate, each.bill}, {&Postempt::pay_bill, true}});
            openScreen();
            EXPECT_EQ(ui.text("Markup"), each.caption);
            ui.click("Markup");
            // Enter with nothing typed must not work the bill rate out again from a markup cut to
            // what the field can hold.
            ui.keys("{Enter}");
            EXPECT_THAT(valuesOf(postempt, &Postempt::billrate), ElementsAre(each.bill, each.bill));
            EXPECT_EQ(ui.text("Markup"), each.caption);
            ui.close();
        }
    }
}

TEST_F(PostedCardsTest, ThePickerSaysWhenThereAreNoJobOrders)
{
    db.from(joborder).remove();
    open(screens::vtmpost);
    ui.rightClick("JOB ORDER");
    EXPECT_EQ(ui.answer(), "No Joborders for the selected type - returning to program!");
    EXPECT_EQ(stored(postempt, annsTime).units, 30);
}

TEST_F(PostedCardsTest, TheScheduleIsKeyedIntoItsAssignment)
{
    open(screens::etimcard, {"BROWN, BOB ", bobsWork.rowId});
    EXPECT_EQ(ui.title(), "Employee Timecard  --  BROWN, BOB  --  " + std::to_string(bobsWork.rowId));
    // Pay 1 is 12.5 x 8 = 100.00; the 3 keyed after them is stored but not part of it.
    ui.keys("MON{Tab}1st{Tab}8:00{Tab}4:30{Tab}12.5{Tab}8{Tab}3{Tab}");
    EXPECT_EQ(ui.text("Pay 1"), "$100.00");
    EXPECT_EQ(ui.text("Pay 2"), "");
    // The right click fills in the date of the second row, while its pay stays blank.
    ui.rightClick("Day/Date 2");
    ui.close();
    ui.picture("schedule");

    const Prassign now = stored(prassign, bobsWork);
    EXPECT_THAT((std::vector{now.m[0], now.m[1], now.f[0]}), ElementsAre("MON", "03/11/2026", "4:30"));
    EXPECT_EQ(now.e[0], 3);
    // Ann's assignment shows that only the row passed to the screen was written.
    EXPECT_EQ(stored(prassign, annsWork).m[0], "");
}

} // namespace
} // namespace talvs::timecards
