/*
 * Works the Quarterly Processing window as a clerk does: rebuild the totals, print the reports and
 * open the reconciliation of taxes due against the payables. The fixture's constructor appends
 * three pay runs, which puts the checks into history and charges their taxes to aptrans, so the
 * first quarter's figures follow from those seven checks. The federal, local and register reports
 * depend on rebuilt totals and need the rebuild first; the reconciliation form can also be opened
 * directly with figures the test supplies. Results are read from the last printed report, the
 * boxes on screen or the tables.
 */
#include "checkrun/forms/screens.h"
#include "checkrun/pay_runs.h"
#include "checkrun/period_totals.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/tax_tables.h"
#include "quarterly/forms/reconciliation_form.h"
#include "quarterly/forms/screens.h"
#include "shell/screens/quarterly.h"
#include "support/fica_prompts.h"
#include "support/office.h"

namespace talvs::quarterly {
namespace {

using checkrun::Lines;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto futa = "1000000004";

/// A first quarter of three appended pay runs, each 500.00 a check but BOB's 515.00:
///   Jan 16 ANN, BOB; Feb 13 ANN, SUE (staff); Mar 13 ANN, BOB, SUE.
/// Every check withholds 31.00 FICA, 7.25 Medicare and 40.00 federal tax.
class QuarterWindows : public checkrun::PayRuns<OfficeTest> {
protected:
    QuarterWindows() : PayRuns(registerScreens)
    {
        checkrun::registerScreens(registry);
        payRun({2026, 1, 16}, {&ann, &bob});
        payRun({2026, 2, 13}, {&ann, &sue});
        payRun({2026, 3, 13}, {&ann, &bob, &sue});
    }

    // Enters a whole pay run: sets the run's dates, adds one check per employee and appends once
    // at the end, so that the checks of a date are charged together. BOB is recognised by address,
    // so callers must pass pointers to the fixture's own employees, not to copies.
    void payRun(Date checkDate, std::vector<const Premploy*> employees)
    {
        db.set(ckdate::cc_check, checkDate);
        db.set(ckdate::cc_wkend, checkDate - 5);
        for (const Premploy* employee : employees) {
            addCheck(*employee, [&](Check& check) {
                check.snp_ckdate = checkDate;
                check.snp_wkend = checkDate - 5;
                check.snp_check = std::to_string(++checkNumber_);
                if (employee == &bob)
                    check.snp_regpay = 515;
            });
        }
        append();
    }

    /// Rebuilds the totals to the end of March, as the clerk does.
    void regenerate()
    {
        ui.click("Re-Generate Quarter Totals");
        ui.choose("Quarter", "1");
        // The index picks the month group that goes with the quarter: 1 here, 2 where a test
        // rebuilds the second quarter.
        ui.choose({"Month", 1}, "3");
        ui.click("Start");
    }

    void pickPayee(const char* button, const char* payee)
    {
        ui.click(button);
        EXPECT_EQ(ui.title(), "AP Accounts");
        ui.pick(payee);
    }

    std::string owed(const char* row) { return ui.text(std::string(row) + " Owe"); }

    // Returns the whole of aptrans, the appended runs' charges included, so a test looks for its
    // row with Contains.
    Lines reconciliations() const { return lines(aptrans, {"number", "transcode", "amount", "po_or_ref"}); }

private:
    int checkNumber_ = 2000;
};

// The quarter as the Append charged it, worked by hand:
//   federal withheld 7 x 40.00 = 280.00; FICA 7 x 31.00 = 217.00 each side, 434.00; Medicare withheld 7 x 7.25 =
//   50.75, the employer's by run and side: Jan temps 1015 x 1.45% = 14.72, Feb temps 7.25, Feb staff 7.25, Mar temps
//   14.72, Mar staff 7.25 = 51.19, together 101.94; FUTA 3530 x 0.6% = 21.18, which no pay run charges.
TEST_F(QuarterWindows, AQuarterOfAppendedRunsOwesOnlyItsUnemploymentTax)
{
    open(screens::quarter);
    regenerate();
    ui.click("Print Federal Quarterly Report");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "qfed");
    // Seven checks of 500.00 and 15.00 more in each of BOB's two make 3,530.00; no wages are over
    // a limit, hence the 0.00.
    EXPECT_EQ(printed.last().line("Employees: 3"),
              "Employees: 3 3,530.00 3,530.00 3,530.00 3,530.00 0.00 280.00 217.00 50.75 3,530.00");
    EXPECT_THAT(printed.last().line("Employer's FUTA tax"), HasSubstr("Employer's FUTA tax $21.18"));

    EXPECT_EQ(ui.title(), "Quarterly Reconciliation ");
    EXPECT_EQ(ui.text("Total Amount To Pay"), "837.12"); // 280.00 + 434.00 + 101.94 + 21.18
    EXPECT_EQ(ui.text("Employer Medicare Contribution"), "51.19");
    EXPECT_EQ(ui.text("Combined Federal Deposit"), "Combined Federal Deposit Is Off");
    pickPayee("Fed W/H", "US TREASURY - WITHHOLDING");
    pickPayee("FICA", "US TREASURY - FICA");
    pickPayee("Medicare", "US TREASURY - MEDICARE");
    pickPayee("Unemploy", "US TREASURY - FUTA");
    EXPECT_EQ(owed("Fed W/H"), "280.00"); // the balance waits for Get Balances
    ui.picture("qrecscr");
    // Get Balances sets what the runs charged against what is due: 280.00 - 280.00 leaves 0.00
    // owed, while unemployment tax has no charge and stays at 21.18.
    ui.click("Get Balances");
    EXPECT_EQ(ui.text("Fed W/H Balance"), "280.00");
    EXPECT_EQ(owed("Fed W/H"), "0.00");
    EXPECT_EQ(ui.text("FICA Balance"), "434.00");
    EXPECT_EQ(owed("FICA"), "0.00");
    EXPECT_EQ(ui.text("Medicare Balance"), "101.94");
    EXPECT_EQ(owed("Medicare"), "0.00");
    EXPECT_EQ(owed("Unemploy"), "21.18");

    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "qtrrec1");
    EXPECT_EQ(printed.last().line("Unemployment:"), "Unemployment: US TREASURY - FUTA");
    // The other three rows have balances, so this text finds the unemployment row.
    EXPECT_THAT(printed.last().line("Balance $0.00"), HasSubstr("Actually Owe $21.18"));
}

TEST_F(QuarterWindows, TwoWindowsChargeTheDifferenceOnce)
{
    Progress silent;
    checkrun::rebuildTotals(db, 1, 3, silent);
    const QuarterLiabilities liabilities{.ourun = 21.18_d};
    ui.open<ReconciliationForm>(station, liabilities, 1, 2026);
    ui.open<ReconciliationForm>(station, liabilities, 1, 2026);
    // Both windows load the payee before either one posts, so the second still shows 21.18 when
    // its turn comes and has to take account of the first one's charge when its button is clicked.
    for (int window : {0, 1}) {
        ui.toWindow(ui.titles()[window]);
        pickPayee("Unemploy", "US TREASURY - FUTA");
    }
    for (int window : {0, 1}) {
        ui.toWindow(ui.titles()[window]);
        EXPECT_EQ(owed("Unemploy"), "21.18");
        ui.click("Unemploy Tran");
        // The first window asks for a date and posts the charge, taking the typed date when the
        // prompt is closed. The second finds nothing left to charge, asks for no date and goes to
        // 0.00.
        if (window == 0) {
            EXPECT_EQ(ui.title(), "Choose A Date");
            ui.type("Date", "03/31/2026");
            ui.close();
        }
        EXPECT_EQ(owed("Unemploy"), "0.00");
    }
    EXPECT_THAT(reconciliations(), testing::Contains("1000000004 575 21.18 UNEMP QTR RECON -- 1"));
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("575")).count(), 1);
}

TEST_F(QuarterWindows, TheCombinedDepositLeavesFicaAndMedicareToTheFederalRow)
{
    changeCompany([](Prclient& company) { company.fedeposit = true; });
    Progress silent;
    checkrun::rebuildTotals(db, 1, 3, silent);
    ui.open<ReconciliationForm>(
        station,
        QuarterLiabilities{
            .empfedwh = 280, .empfica = 217, .empmed = 50.75_d, .ourfica = 217, .ourmed = 51.19_d, .ourun = 21.18_d},
        1, 2026);
    EXPECT_EQ(ui.text("Combined Federal Deposit"), "Combined Federal Deposit Is On");
    // The federal row takes over the other two: 280.00 + 217.00 + 217.00 + 50.75 + 51.19 = 815.94.
    // The unemployment tax of 21.18 stays out of it.
    EXPECT_EQ(owed("Fed W/H"), "815.94");
    EXPECT_FALSE(ui.isEnabled("FICA") || ui.isEnabled("Medicare"));
    EXPECT_FALSE(ui.isEnabled("FICA Tran"));
    EXPECT_EQ(owed("FICA"), "0.00");
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("575")).count(), 0);
    EXPECT_FALSE(ui.isEnabled("Fed W/H Tran"));
}

TEST_F(QuarterWindows, WithoutPayablesTheFederalReportOpensNoReconciliation)
{
    changeCompany([](Prclient& company) { company.useap = false; });
    open(screens::quarter);
    regenerate();
    ui.click("Print Federal Quarterly Report");
    ui.click("Cancel");
    EXPECT_EQ(ui.title(), "Quarterly Processing");
    // Cancelling the print does not undo the work on sq: it holds a row per employee, and the
    // figures agree with the number of checks each one has, BOB 2, ANN 3 and SUE 2.
    EXPECT_EQ(lines(sq, {"snp_ename", "skillcode"}), (Lines{"BAKER, BOB 2", "ABLE, ANN B. 3", "STONE, SUE 2"}));
}

TEST_F(QuarterWindows, ACancelledReportStillOpensTheReconciliation)
{
    open(screens::quarter);
    regenerate();
    ui.click("Print Federal Quarterly Report");
    ui.click("Cancel");
    // Nothing was printed, yet the reconciliation has its total: the figures are worked out even
    // when the report is cancelled.
    EXPECT_TRUE(printed.all().empty());
    EXPECT_EQ(ui.title(), "Quarterly Reconciliation ");
    EXPECT_EQ(ui.text("Total Amount To Pay"), "837.12");
    ui.close();
    EXPECT_EQ(ui.title(), "Quarterly Processing");
}

TEST_F(QuarterWindows, BeforeAnyRebuildTheReconciliationNamesNoQuarter)
{
    open(screens::quarter);
    ui.click("Print Federal Quarterly Report");
    ui.click("Cancel");
    EXPECT_EQ(ui.title(), "Quarterly Reconciliation ");
    // Without a rebuild there is no quarter and year to show, and the window says what to do
    // instead of showing zeros.
    EXPECT_TRUE(ui.shows("No quarter totals: re-generate the quarter totals first"));
    EXPECT_FALSE(ui.shows("Quarter 0 of 0"));
    ui.close();
    regenerate();
    ui.click("Print Federal Quarterly Report");
    ui.click("Cancel");
    EXPECT_TRUE(ui.shows("Quarter 1 of 2026"));
}

TEST_F(QuarterWindows, MissingTaxFiguresAreAskedFor)
{
    // The rates are removed after the constructor's runs have withheld their FICA, so the gap is
    // met by the report and not by the append.
    db.from(prtaxtab).where(col(&Prtaxtab::tax_code).in(std::vector<Value>{"FICA", "MDCR"})).remove();
    changeCompany([](Prclient& company) { company.useap = false; });
    open(screens::quarter);
    regenerate();
    ui.click("Print Federal Quarterly Report");
    answerMissingFicaFigures(ui, {.limit = "1000", .rate = "6.2"});
    ui.click("Screen");
    // ANN's 1500 of the quarter: 1000 under the typed limit.
    EXPECT_THAT(printed.last().line("ABLE, ANN B."), HasSubstr("1,500.00 1,500.00 1,500.00 1,000.00 500.00"));
    // The typed 6.2 is one side's rate; the report states both sides, 2 x 6.2 = 12.40%.
    EXPECT_THAT(printed.last().text, HasSubstr("Social security tax at 12.40%"));
}

TEST_F(QuarterWindows, RegistersPrintTheQuarterAndEachDeduction)
{
    // These updates change the deduction column in each of the employee's history rows and nothing
    // else, so the stored net stays at 406.75. They give 3 x 20.00 = 60.00 for ANN and 2 x 12.50 =
    // 25.00 for BOB in the deduction registers.
    db.from(prsnpsht).where(&Check::snp_number, ann.emp_number).update({{&Check::snp_dedz, 20}});
    db.from(prsnpsht).where(&Check::snp_number, bob.emp_number).update({{&Check::snp_dedx, 12.5_d}});
    add(prdedtxt, {.t_dedcode = "D", .t_dedtext = "NO SUCH COLUMN"});
    open(screens::quarter);
    regenerate();
    ui.click("Print Quarterly Registers");
    ui.click("Screen");
    EXPECT_EQ(ui.title(), "Quarterly Processing") << ui.message().text;
    EXPECT_EQ(printed.last().layout, "newqtr");
    EXPECT_THAT(printed.last().text, HasSubstr("Quarter 1"));
    // The net is 500.00 - 31.00 - 7.25 - 40.00 - 15.00 = 406.75, and the quarter's line is three
    // times the month's.
    EXPECT_EQ(printed.last().line("ABLE, ANN B."),
              "ABLE, ANN B. Month 40.00 500.00 500.00 31.00 7.25 40.00 15.00 0.00 406.75");
    EXPECT_EQ(printed.last().line("900-00-0002"),
              "900-00-0002 Quarter 120.00 1,500.00 1,500.00 93.00 21.75 120.00 45.00 0.00 1,220.25");

    ui.click("Print Quarterly Deduction Registers");
    ui.click("Screen");
    EXPECT_EQ(ui.title(), "Quarterly Processing") << ui.message().text;
    EXPECT_EQ(printed.last().layout, "qded");
    EXPECT_EQ(printed.last().line("ABLE, ANN B."), "ABLE, ANN B. 900-00-0002 1 60.00 60.00");
    EXPECT_EQ(printed.last().line("Total 401K"), "Total 401K: 1 employees 60.00 60.00");
    EXPECT_EQ(printed.last().line("Total HEALTH"), "Total HEALTH INSURANCE: 1 employees 25.00 25.00");
    EXPECT_EQ(printed.last().pages.size(), 1U); // one register after the other
    EXPECT_THAT(printed.last().text, Not(HasSubstr("NO SUCH COLUMN")));
}

// After a second quarter's run, ANN's year is four checks of 500.00 and her quarter one: the year's line and the
// register's total are the year's, taxable wages included.
TEST_F(QuarterWindows, TheRegisterOfALaterQuarterGivesTheYearsTaxableWagesOnTheYearsLine)
{
    payRun({2026, 4, 10}, {&ann});
    open(screens::quarter);
    ui.click("Re-Generate Quarter Totals");
    ui.choose("Quarter", "2");
    ui.choose({"Month", 2}, "4");
    ui.click("Start");
    ui.click("Print Quarterly Registers");
    ui.click("Screen");
    EXPECT_EQ(printed.last().line("900-00-0002"),
              "900-00-0002 Quarter 40.00 500.00 500.00 31.00 7.25 40.00 15.00 0.00 406.75");
    EXPECT_EQ(printed.last().line("ABLE, ANN B."),
              "ABLE, ANN B. Month 40.00 500.00 500.00 31.00 7.25 40.00 15.00 0.00 406.75");
    // The line is found by its net, 4 x 406.75 = 1,627.00, as it has no name or number to look
    // for.
    EXPECT_EQ(printed.last().line("1,627.00"), "Year 160.00 2,000.00 2,000.00 124.00 29.00 160.00 60.00 0.00 1,627.00");
    // The total takes in the first quarter as well: 3,530.00 + 500.00 = 4,030.00 and 8 checks x 40
    // hours = 320.00, BOB and SUE included though neither has a check in April.
    EXPECT_EQ(printed.last().line("Employees: 3"),
              "Employees: 3 320.00 4,030.00 4,030.00 248.00 58.00 320.00 120.00 0.00 3,284.00");
}

TEST_F(QuarterWindows, LocalReportsFollowTheMonthOfTheRebuildUntilALimitIsAsked)
{
    // With no where clause this moves every check to PHIL, so the month and the limit alone decide
    // what the local report shows.
    db.from(prsnpsht).update({{&Check::emp_lctax, "PHIL"}});
    open(screens::quarter);
    ui.click("Re-Generate Quarter Totals");
    ui.choose("Quarter", "1");
    ui.choose({"Month", 1}, "2");
    ui.click("Start");
    ui.click("Print Local Quarterly Report");
    EXPECT_EQ(ui.title(), "Local Report Information");
    ui.type("4 - CHARACTER LOCAL CODE:", "phil");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "locqtrly");
    EXPECT_THAT(printed.last().text, HasSubstr("Local code PHIL"));
    EXPECT_THAT(printed.last().line("ABLE, ANN B."), HasSubstr("1,000.00")); // January and February

    // The right click asks for a limit as well and covers the whole quarter: ANN's 1,500.00 splits
    // into 1,200.00 under it and 300.00 over. The plain report that follows keeps to the whole
    // quarter, so the order of these three reports matters.
    ui.rightClick("Print Local Quarterly Report");
    ui.type("4 - CHARACTER LOCAL CODE:", "PHIL");
    ui.type("LIMIT", "1200");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "locqtrlysdi");
    EXPECT_THAT(printed.last().line("ABLE, ANN B."), HasSubstr("1,500.00 1,500.00 1,500.00 1,200.00 300.00"));

    ui.click("Print Local Quarterly Report");
    ui.type("4 - CHARACTER LOCAL CODE:", "PHIL");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.last().line("ABLE, ANN B."), HasSubstr("1,500.00")); // the whole quarter now
}

TEST_F(QuarterWindows, TheStateAndMediaButtonsOpenTheirScreensWithTheMonth)
{
    // standIn puts a recorder in place of each screen and returns what it was called with. The
    // screens must be replaced before the clicks that open them; with no rebuild done, the month
    // passed on is 0.
    const auto& pennsylvania = standIn(screens::magqtr99pa_psd);
    const auto& washington = standIn(screens::magqtr99wa_loc);
    open(screens::quarter);
    ui.click("Print State Quarterly Report");
    EXPECT_EQ(ui.title(), "STATE QUARTERLY");
    EXPECT_THAT(ui.grid().column("State"), ElementsAre("CA", "NV"));
    ui.close();
    ui.click("PA Local Mag Media");
    ui.click("WA WAPL MAG MEDIA");
    EXPECT_THAT(pennsylvania, ElementsAre(0));
    EXPECT_THAT(washington, ElementsAre(0));
    EXPECT_EQ(ui.tip("Print Local Quarterly Report"), "Right Click For Report With Limit Of Taxable Wages");
    ui.picture("quarter");
}

TEST_F(QuarterWindows, TheHireActDiscountAsksFirstAndRefusesARangeOutsideTheExemption)
{
    open(screens::quarter);
    ui.click("Hire Act Discount");
    EXPECT_EQ(ui.answer("Cancel"),
              "By running this procedure, you will be posting W11 credit transactions to your Federal AP Account?");
    ui.click("Hire Act Discount");
    ui.answer("OK");
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    ui.click("OK"); // today, in 2026
    EXPECT_EQ(ui.answer(), "Invalid Date Range");
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::reference, std::string("HIRE ACT DISCOUNT")).count(), 0);
}

TEST_F(QuarterWindows, TheHireActDiscountCreditsAndListsTheChecksOfTheRange)
{
    add(hire_emp_info, {}, [&](HireEmpInfo& info) {
        info.emp_number = bob.emp_number;
        info.eligible = true;
        info.eli_date = {2010, 3, 1};
    });
    // These 2010 checks go straight into history. March 19 lies before the start date typed below
    // and is credited all the same.
    for (const Date date : {Date(2010, 3, 19), Date(2010, 4, 16)}) {
        add(prsnpsht, {.snp_number = bob.emp_number,
                       .snp_ename = bob.emp_name,
                       .snp_wkend = date - 5,
                       .snp_ckdate = date,
                       .snp_check = "      4711",
                       .snp_gross = 515,
                       .snp_fica = 31.93_d});
    }
    // The batch number ends in the time of the run, so the clock is fixed: 10:15 gives the closing
    // 1015.
    station.clock.set(DateTime(today, 10, 15));
    open(screens::quarter);
    ui.click("Hire Act Discount");
    ui.answer("OK");
    ui.type("Start Date", "04/01/2010");
    ui.type("End Date", "06/30/2010");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "hire_disc");
    EXPECT_THAT(printed.last().text, HasSubstr("Checks dated 03/19/2010 to 06/30/2010   Batch 311261015"));
    EXPECT_THAT(printed.last().text,
                HasSubstr("1 qualified employees; each check's FICA is credited to US TREASURY - FICA"));
    EXPECT_EQ(printed.last().line("Total credit"), "Total credit 1,030.00 63.86");
    // Both checks have the same FICA, so their credits look alike in these columns and the row
    // must occur twice.
    EXPECT_THAT(lines(aptrans, {"number", "transcode", "amount", "reference", "invoicenbr"}),
                testing::Contains("1000000002 500 -31.93 HIRE ACT DISCOUNT 311261015").Times(2));
}

} // namespace
} // namespace talvs::quarterly
