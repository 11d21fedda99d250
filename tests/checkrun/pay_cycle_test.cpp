/*
 * Takes a run of checks through the pay cycle windows: correcting and deleting checks, numbering
 * and printing them, listing registers, and the append that moves the run into history, payables
 * and bank. The checks of an open run are rows of prsnapc, while the next check number and the
 * check date are shared settings under ckdate. Tests change rights before they open a window.
 * Another workstation is played by a second connection, or by calling append while the window is
 * open. Results come from the window, the captured printouts and the tables.
 */
#include "checkrun/check_print.h"
#include "checkrun/forms/screens.h"
#include "checkrun/pay_runs.h"
#include "checkrun/tables.h"
#include "data/banking.h"
#include "data/direct_deposit.h"
#include "paycalc/pay_run.h"
#include "paycalc/tables.h"
#include "shell/screens/benefits.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/payables.h"
#include "shell/screens/paycalc.h"
#include "support/office.h"

namespace talvs::checkrun {
namespace {

class PayCycleWindow : public PayRuns<OfficeTest> {
protected:
    PayCycleWindow() : PayRuns(registerScreens) {}

    void openPage(const char* caption)
    {
        open(screens::vdocheck);
        ui.page(caption);
    }
    void printChecks(const char* target)
    {
        ui.click("Print Checks");
        ui.click(target);
    }
    // Takes the employee by reference, so that the fixture's own copy keeps in step with the
    // stored row. Each test calls it before the employee's check is made.
    void payByDirectDeposit(Premploy& employee)
    {
        employee.emp_pay = true;
        db.update(premploy, employee);
        secondAccountOf(db, employee.emp_number);
    }
    // In these tests void marks a check as printed on paper, not as cancelled. Blank values leave
    // no trace in a line, so a bare "No" is an unprinted check with neither a number nor a mail
    // value.
    Lines stamps() const { return lines(prsnapc, {"snp_check", "void", "mail"}); }
};

TEST_F(PayCycleWindow, PreviewCorrectsACheckAndWorksOutItsNetPay)
{
    Check check = addCheck(ann);
    deduct(check, "C", 25, court);
    addCheck(bob);
    openPage("Preview Checks");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"CHILD SUPPORT", "25.00", court, ""}));
    ui.picture("preview_checks");

    ui.type("Overtime", "100");
    // Net pay is worked out from the check's own figures: 406.75 - 25 child support + 100 overtime
    // = 481.75, with the withholdings unchanged.
    ui.click({"Net Pay", 2});
    EXPECT_EQ(ui.answer("OK"), "Do you want to re-calculate the net pay?");
    EXPECT_EQ(stored(prsnapc, check).snp_net, 481.75_d);
    EXPECT_THAT(stored(prsnapc, check).stub, HasSubstr("CHILD SUPPORT"));

    // Today is 11 March 2026, so 91 days on is 10 June, the first day outside the range. Cancel
    // must leave the stored date at payDay.
    ui.type("Check Date", (today + 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: 06/10/2026");
    EXPECT_EQ(stored(prsnapc, check).snp_ckdate, payDay);

    ui.click("Non Cash");
    ui.type("H.I.", "12.50");
    ui.picture("non_cash");
    ui.close();
    EXPECT_EQ(stored(prsnapc, check).snp_benx, 12.5_d);

    ui.rightClick("AD Fed/WH");
    ui.grid().type(0, "AP Text", "CASE 7");
    ui.picture("check_deductions");
    ui.close();
    EXPECT_EQ(ui.grid().cell(0, "Ap Text"), "CASE 7");
    ui.click("Next");
    // Bob's check is the last, so the second Next has nowhere to go and must leave it in view.
    ui.click("Next");
    EXPECT_TRUE(ui.shows("BAKER, BOB"));
    EXPECT_EQ(ui.grid().count(), 0);
}

TEST_F(PayCycleWindow, AKeptFarDateIsNotQuestionedAgain)
{
    const Check check = addCheck(ann);
    openPage("Preview Checks");
    // The preview's two boxes write to the row of the check, while the Pay Processor's Check Date
    // writes ckdate::cc_check. That is why the far date is read back from two places.
    const Date far = keepFarDate("Check Date");
    keepFarDate("Wkend Date");
    EXPECT_EQ(stored(prsnapc, check).snp_ckdate, far);
    EXPECT_EQ(stored(prsnapc, check).snp_wkend, far);

    ui.page("Pay Processor");
    keepFarDate("Check Date");
    EXPECT_EQ(db.get(ckdate::cc_check), far);
    // Tries the other end of the range: 101 days before 11 March 2026 is 30 November 2025.
    ui.type("Check Date", (today - 101).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: 11/30/2025");
    EXPECT_EQ(db.get(ckdate::cc_check), far) << "Cancel puts back the date the box had";
}

TEST_F(PayCycleWindow, DeleteCheckMovesOnWhateverTheAnswer)
{
    for (const Premploy& employee : {ann, bob, sue})
        addCheck(employee);
    openPage("Preview Checks");
    const auto deleteCheck = [&](const char* answer) {
        ui.click("DELETE CHECK");
        ui.answer(answer);
    };

    // Checks come up by name: Ann, Bob, Sue. Cancel keeps Ann's check but still steps on to Bob's,
    // and deleting Sue's, the last one, comes round to Ann's again.
    deleteCheck("Cancel");
    EXPECT_TRUE(ui.shows("BAKER, BOB"));
    deleteCheck("OK");
    EXPECT_TRUE(ui.shows("STONE, SUE"));
    deleteCheck("OK");
    EXPECT_TRUE(ui.shows("ABLE, ANN B."));
    // deleacti has only the checks that were really deleted, so Ann's is not among them.
    EXPECT_THAT(valuesOf(deleacti, &Deleacti::emp_name), ElementsAre("BAKER, BOB", "STONE, SUE"));
}

TEST_F(PayCycleWindow, ChecksAreNumberedByEveryPrintAndMarkedOnlyOnPaper)
{
    payByDirectDeposit(bob);
    addCheck(sue);
    addCheck(bob);
    addCheck(ann);
    // Negative pay makes a check that no print may number, so its line stays a bare "No"
    // throughout the prints below.
    addCheck(ann, [](Check& check) { check.snp_regpay = -5; });
    openPage("Pay Processor");

    // Without a starting number the click leads to the Check # box, where the clerk has to enter
    // one first.
    ui.click("Print Checks");
    EXPECT_EQ(ui.focused(), "Check #");
    ui.type("Check #", "1001");
    printed.cancelPrinter();
    printChecks("Printer");
    // The lines follow the order in which the checks were added: Sue, Bob, Ann, Ann. A cancelled
    // print uses up no number, though Bob's direct deposit already has its mail value.
    EXPECT_THAT(stamps(), ElementsAre("No", "No 98", "No", "No"));
    EXPECT_EQ(ui.text("Check #"), "1001");

    printed.cancelPrinter(false);
    printChecks("Screen");
    // A preview hands out numbers too, 1001 to 1003 by name, but sets no paper mark. The checks
    // therefore stay unprinted, and the next print numbers them afresh from 1004.
    EXPECT_THAT(stamps(), ElementsAre("1003 No", "1002 No 98", "1001 No", "No"));

    // The right click prints a single page with no amount in words and takes no number, since the
    // paper print after it still begins at 1004.
    ui.rightClick("Print Checks");
    ui.click("Printer");
    EXPECT_THAT(printed.last().pages,
                ElementsAre(testing::AllOf(HasSubstr("NON-NEGOTIABLE"), Not(HasSubstr("Dollars")))));
    printChecks("Printer");
    EXPECT_THAT(stamps(), ElementsAre("1006 Yes", "1004 Yes 98", "1005 Yes", "No"));
    EXPECT_THAT(printed.last().pages[0], HasSubstr("Four Hundred Six Dollars and Seventy Five Cents"));
    // Numbers are stored right-aligned in ten characters, so that 999 sorts before 1000 even when
    // they are compared as text.
    EXPECT_EQ(db.from(prsnapc).first()->snp_check, "      1006");
    ui.picture("pay_processor");

    // Nothing is left to print: the form prints over no check, which spoils no sheet and says so on the screen.
    printed.clear();
    printChecks("Printer");
    EXPECT_THAT(printed.all(), IsEmpty());
    EXPECT_EQ(ui.text("Check #"), "1007");
    printChecks("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("There is nothing to print."));
    EXPECT_EQ(ui.text("Check #"), "1007");

    ui.click("RESET CHECK PRINTED");
    ui.answer("OK");
    EXPECT_THAT(valuesOf(prsnapc, &Check::void_), testing::Each(false));
}

TEST_F(PayCycleWindow, APrintedCheckKeepsItsNumberUntilItIsUnmarked)
{
    // The next number is set apart from the check's own 1001, so each print shows which of the two
    // it used.
    db.set(ckdate::cc_cknum, "2000");
    addCheck(ann, [](Check& check) { check.snp_check = "      1001", check.void_ = true; });
    openPage("Pay Processor");
    const auto printRow = [&](const char* target) {
        ui.grid().click(0, "Print");
        ui.click(target);
    };

    printRow("Printer");
    EXPECT_EQ(ui.answer(), "This check has already been printed to paper!");
    // A marked check may still be viewed. The preview shows the number it already has and leaves
    // the next one at 2000.
    printRow("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 1001"));
    EXPECT_THAT(stamps(), ElementsAre("1001 Yes"));
    EXPECT_EQ(ui.text("Check #"), "2000");

    // Right-clicking Done takes the paper mark off. The check then counts as unprinted, and the
    // print gives it the next number in place of 1001.
    ui.grid().rightClick(0, "Done");
    printRow("Printer");
    EXPECT_THAT(stamps(), ElementsAre("2000 Yes"));

    EXPECT_FALSE(ui.grid().isEditable(0, "Check#"));
    // The Check# cells are locked until this button is clicked.
    ui.click("Edit CK#");
    ui.grid().type(0, "Check#", "77");
    EXPECT_THAT(valuesOf(prsnapc, &Check::snp_check), ElementsAre("        77"));
}

TEST_F(PayCycleWindow, ChecksPrintedFromTheirPreviewAreMarkedAndGoToPaperOnce)
{
    db.set(ckdate::cc_cknum, "1001");
    addCheck(ann);
    openPage("Pay Processor");
    // Makes a print to the screen go on to paper, as if the clerk had pressed print in the
    // preview. One action can then succeed as a preview and fail as a printout.
    printed.printFromPreview();
    const auto onPaper = [&] {
        return std::ranges::count(printed.all(), Printed::OnPaper, &PrintCapture::Printout::where);
    };

    // The preview has used 1001 by the time the printer fails. The check stays unmarked, and the
    // next print gives it 1002 instead of using 1001 again.
    printed.breakPrinter();
    printChecks("Screen");
    EXPECT_THAT(stamps(), ElementsAre("1001 No"));

    printed.breakPrinter(false);
    printChecks("Screen");
    EXPECT_THAT(stamps(), ElementsAre("1002 Yes"));
    EXPECT_EQ(onPaper(), 1);

    // The check is marked by now, so its preview keeps 1002 and must not put a second sheet on
    // paper, although printing from the preview is still on.
    ui.grid().click(0, "Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 1002"));
    EXPECT_EQ(onPaper(), 1);
}

TEST_F(PayCycleWindow, NothingIsPrintedWhileAnotherWorkstationHoldsACheck)
{
    db.set(ckdate::cc_cknum, "2000");
    // Named so that the lock lives until the test ends. A temporary would be destroyed at the end
    // of this statement, before the print is tried.
    const Lock editing = db.connect().lockRow(prsnapc, addCheck(ann).rowId);
    openPage("Pay Processor");
    printChecks("Printer");
    ui.answer();
    EXPECT_THAT(printed.all(), IsEmpty());
}

TEST_F(PayCycleWindow, APrintWhoseNumbersWereTakenMeanwhileIsNotRecorded)
{
    db.set(ckdate::cc_cknum, "1001");
    addCheck(ann);
    const Lines before = stamps();
    CheckPrint print = CheckPrint::unprinted(db, 1001, {&Check::snp_ename});
    db.connect().set(ckdate::cc_cknum, "1003"); // as a print that got past the pay cycle's lock would
    // The print was prepared from 1001, but the stored next number has since become 1003. record
    // must refuse as a whole: the check stays as it was, and the other print's 1003 is not
    // overwritten.
    EXPECT_THAT([&] { print.record(Printed::OnPaper); },
                testing::ThrowsMessage<Refusal>(HasSubstr("used the check numbers from 1001 meanwhile")));
    EXPECT_EQ(stamps(), before);
    EXPECT_EQ(db.get(ckdate::cc_cknum), "1003");
}

TEST_F(PayCycleWindow, TheStubShowsWhatThePayCalculatorWorkedOut)
{
    // Answers the pay calculator's questions in place of a window: the default answer for hours
    // over a limit, and yes to unauthorized holiday pay.
    struct Clerk : paycalc::PayQuestions {
        paycalc::OverLimit::Answer hoursToPay(const paycalc::OverLimit&) override { return {}; }
        bool payUnauthorizedHoliday(const std::string&, Decimal) override { return true; }
        void missingCalculator(const std::string&) override {}
    } clerk;
    changeCompany([](Prclient& company) {
        company.l_addr = "12 MARKET ST", company.l_city = "ERIE", company.l_state = "PA", company.l_zip = "16501";
        company.ovrnet = 400;
    });
    payByDirectDeposit(bob);
    const Joborder order = addJobOrder(addClient("10001", "ACME FOODS"));
    for (const Premploy& employee : {ann, bob}) {
        const Prassign assignment = addAssignment(employee, order);
        addPostedTime(assignment, 40);
        addPostedTime(assignment, 5, [](Postempt& line) { line.transcode = paycode::overtime, line.payrate = 18; });
    }
    // The string_view ends before the literal's terminating zero, which a loop over the literal
    // itself would take as a tenth code. Finding MISC 6 on the stub below shows that it has room
    // down to the last of the nine deductions.
    for (const char code : std::string_view("CXW123456")) {
        add(prdeduct, {.ded_empnum = ann.emp_number,
                       .ded_code = {code},
                       .ded_intrvl = dedinterval::eachCheck,
                       .ded_freq = 5,
                       .ded_type = dedtype::regular,
                       .ded_amount = 3,
                       .apcode = court});
    }
    // The stub's year figure is this row plus the new check: 1,000.00 + 40 hours x 12.00 =
    // 1,480.00.
    add(sy, {.snp_number = ann.emp_number, .snp_regpay = 1000, .snp_gross = 1000});
    Progress silent;
    // The calculator makes the checks here from the posted time, in place of addCheck, so the
    // stubs printed below are the ones it wrote.
    paycalc::runPayCalculator(db, {{weekEnding, payDay}, false, clock}, clerk, silent);
    db.set(ckdate::cc_cknum, "1001");
    openPage("Pay Processor");

    printChecks("Printer");

    const auto& checks = printed.of("icheck");
    ASSERT_EQ(checks.pages.size(), 2);
    EXPECT_THAT(checks.line("Regular"), HasSubstr("Regular 40.00 480.00 1,480.00"));
    EXPECT_THAT(checks.pages[0], testing::AllOf(HasSubstr("ACME FOODS"), HasSubstr("MISC 6"), Not(HasSubstr("VOID"))));
    EXPECT_THAT(checks.pages[1], HasSubstr("DIRECT DEPOSIT"));
}

TEST_F(PayCycleWindow, RegistersListTheRun)
{
    const auto& deductionRegisters = standIn(screens::dodedreport);
    openPage("Pay Processor");
    ui.click("Print Check Register");
    EXPECT_EQ(ui.answer(), "There are no entries in the payroll register!");

    // The update for all employees has to come before Sue's own, which it would otherwise
    // overwrite.
    db.from(premploy).update({{&Premploy::emp_sttax, "PAS"}});
    db.from(premploy).where(&Premploy::emp_number, sue.emp_number).update({{&Premploy::emp_sttax, "NJS"}});
    addCheck(ann, [](Check& check) { check.snp_check = "      1000"; });
    addCheck(bob, [](Check& check) { check.snp_check = "       999"; });
    addCheck(sue, [](Check& check) { check.snp_check = "      1001"; });
    const Check before{.snp_number = ann.emp_number,
                       .snp_ckdate = {2026, 2, 20},
                       .qtrnum = "1",
                       .snp_regpay = 6800,
                       .snp_gross = 6800,
                       .snp_net = 6800};
    // The same February row goes into all three totals. The pay register has to leave it out of
    // the month, because the run is in March, and still count it in the quarter.
    for (const Table<Check>* totals : {&sm, &sq, &sy})
        add(*totals, before);
    const auto print = [&](const char* button) {
        ui.click(button);
        ui.click("Screen");
        return printed.last();
    };

    const auto byNumber = print("Print Check Register");
    EXPECT_LT(byNumber.text.find("BAKER"), byNumber.text.find("ABLE"));
    EXPECT_EQ(byNumber.line("Checks: 3"), "Checks: 3 1,500.00 93.00 21.75 120.00 45.00 0.00 0.00 1,220.25");

    const auto pay = print("Print Pay Register");
    EXPECT_THAT(pay.line("ABLE"), testing::EndsWith("406.75 200.00"));
    EXPECT_THAT(pay.line("Month before"), Not(HasSubstr("6,800.00")));
    EXPECT_THAT(pay.line("Quarter before"), HasSubstr("6,800.00"));
    // Ann's earlier 6,800.00 leaves 200.00 below the 7,000 wage base for federal unemployment, the
    // last figure on her line. With 500.00 each for Bob and Sue that makes 1,200.00 x 0.6% = 7.20.
    EXPECT_THAT(pay.line("Federal unemployment"), testing::EndsWith("$21.75 Federal unemployment $7.20"));

    ui.click("SSN");
    ui.answer("OK");
    const auto pickUp = print("Print Check Pick Up");
    EXPECT_LT(pickUp.text.find("BAKER"), pickUp.text.find("ABLE"));
    ui.click("Print Deduction Registers");
    EXPECT_EQ(deductionRegisters.size(), 1);

    printed.clear();
    // The left click prints each state's totals without names, here 2 x 15.00 = 30.00 for Ann and
    // Bob. The right click further down lists the employees as well.
    EXPECT_THAT(print("Print State Registers").line("Checks: 2"), HasSubstr("30.00"));
    EXPECT_THAT(printed.text(), testing::AllOf(HasSubstr("State Register: NJ"), Not(HasSubstr("BAKER"))));
    ui.rightClick("Print State Registers");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("BAKER"));
}

TEST_F(PayCycleWindow, AMemoIsCopiedToAllChecksOrToThoseNotPrinted)
{
    addCheck(ann);
    addCheck(bob, [](Check& check) { check.void_ = true, check.paymemo = "OLD"; });
    addCheck(sue);
    openPage("Pay Processor");
    ui.click("Add Message");
    // The tab is typed into the memo as a character and does not move to the next control, so it
    // has to come through in the copied text.
    ui.keys("CLOSED{Tab}FRIDAY");
    ui.click("Transfer This Message Non-Printed Checks");
    EXPECT_THAT(valuesOf(prsnapc, &Check::paymemo), ElementsAre("CLOSED\tFRIDAY", "OLD", "CLOSED\tFRIDAY"));
    ui.picture("paycheck_memo");
    // A right click on this button clears the memo instead of copying it, and does so on the
    // printed check as well.
    ui.rightClick("Transfer This Message To All Checks");
    EXPECT_THAT(valuesOf(prsnapc, &Check::paymemo), testing::Each(""));
}

TEST_F(PayCycleWindow, RightsCloseOffTheirControls)
{
    addCheck(ann);
    for (const Right right : {Right::DeleteCheck, Right::PrintPaychecks, Right::AppendChecks, Right::PayMemo})
        revoke(right);
    // This right works the other way round: having it takes the editing of check numbers away.
    grant(Right::CheckNumberEditingOff);
    openPage("Preview Checks");
    EXPECT_FALSE(ui.isEnabled("DELETE CHECK") || ui.isEditable("Check #"));
    ui.page("Pay Processor");
    for (const char* control : {"Print Checks", "Append Process", "Edit CK#", "Check #"})
        EXPECT_FALSE(ui.isEnabled(control)) << control;
    // Without its right this button can still be clicked and answers with a refusal, unlike the
    // controls above, which are disabled.
    ui.click("Add Message");
    expectNoAccess();
    ui.close();

    revoke(Right::PreviewChecks);
    revoke(Right::PayProcessor);
    // Opened directly, because openPage would go on to choose one of the two pages that are now
    // closed.
    open(screens::vdocheck);
    EXPECT_FALSE(ui.isEnabled("Preview Checks") || ui.isEnabled("Pay Processor"));
}

TEST_F(PayCycleWindow, ARowsPrintButtonNeedsThePrintRight)
{
    addCheck(ann);
    revoke(Right::PrintPaychecks);
    openPage("Pay Processor");
    ui.grid().click(0, "Print");
    EXPECT_EQ(ui.title(), "Check Processing") << "no print target is asked for";
    EXPECT_THAT(printed.all(), IsEmpty());
}

TEST_F(PayCycleWindow, TheAppendsButtonsNeedTheirRights)
{
    const auto& payees = standIn(screens::payable);
    const auto& calculators = standIn(screens::payfigvac);
    const auto& sickCalculators = standIn(screens::payfigsick);
    Check check = addCheck(ann);
    deduct(check, "C", 25, court);

    station.rights = Rights::administrator().without(Right::AppendLedger).without(Right::AppendDetails);
    open(screens::get_ck);
    EXPECT_FALSE(ui.isEnabled("Ledger"));
    EXPECT_FALSE(ui.isEnabled("Details"));
    ui.close();

    // Starts again from the administrator's rights, so Ledger and Details are back and only the
    // two rights named here are missing.
    station.rights = Rights::administrator().without(Right::PayCalculator).without(Right::AppendPayees);
    open(screens::get_ck);
    EXPECT_TRUE(ui.isEnabled("Ledger") && ui.isEnabled("Details"));
    for (const char* calculator : {"Vac Calc", "Sick Calc"}) {
        ui.click(calculator);
        expectNoAccess();
    }
    ui.click("Details");
    ui.page("Misc Ded");
    // The court's deduction gives this grid its row. With the right, the double click would open
    // that payee.
    ui.grid(1).doubleClick(0, "Name");
    expectNoAccess();
    ui.close();
    EXPECT_THAT(payees, IsEmpty());
    EXPECT_THAT(calculators, IsEmpty());
    EXPECT_THAT(sickCalculators, IsEmpty());
}

TEST_F(PayCycleWindow, TheAppendClosesTheRunAndRebuildsTheTotals)
{
    const auto& bankFiles = standIn(screens::nacha);
    const auto& payees = standIn(screens::payable);
    const auto& calculators = standIn(screens::payfigvac);
    payByDirectDeposit(bob);
    Check check = addCheck(ann, [](Check& c) { c.emp_sttax = "NJS"; });
    deduct(check, "C", 25, court);
    addCheck(bob);
    addCheck(sue);
    openPage("Pay Processor");
    // The invoice number is made from this time: month 3, day 11, year 26 and 14:07 give
    // 311261407. The clock therefore has to be set before the append window opens.
    station.clock.set(DateTime(today, 14, 7));
    ui.click("Append Process");
    ui.answer("OK");
    EXPECT_THAT(ui.answer(), HasSubstr("Code SW Taxcode NJ NOT FOUND"));
    // Each check of 500.00 bears 7.25 Medicare from the employee and 7.25 from the employer, so
    // the total for three is 6 x 7.25 = 43.50.
    EXPECT_EQ(ui.text("Medi Liability T") + " " + ui.text("Medi Liability Tot"), "14.50 43.50");
    // Ann's 381.75 and Bob's 406.75 make 788.50. Sue's check is marked as staff and stands in a
    // column of its own.
    EXPECT_EQ(ui.grid().row(5), (Texts{"Net Pay", "", "788.50", "406.75", "1,195.25"}));
    EXPECT_THAT(valuesOf(prsnapc, &Check::staff), ElementsAre(false, false, true));
    EXPECT_FALSE(ui.isEnabled("Append"));
    ui.picture("append");

    ui.click("Details");
    // New Jersey has no payee yet, so its name is blank. The rows are Ann's and Bob's 15.00, and
    // Sue's staff check is not counted in this grid.
    EXPECT_THAT(ui.grid(1).rows(), ElementsAre(Texts{"NJ", "", "15.00"}, Texts{"PA", "PA REVENUE", "15.00"}));
    ui.picture("liability_detail");
    ui.page("Misc Ded");
    ui.grid(1).doubleClick(0, "Name");
    EXPECT_THAT(payees, ElementsAre(court));
    ui.close();
    ui.click("Vac Calc");
    // The run has a direct deposit for Bob, so DirDep has to be used before the append can go
    // ahead.
    ui.click("DirDep");
    EXPECT_EQ(bankFiles.size() + calculators.size(), 2);

    // The missing payee is added while the append window is open, and the append must find it
    // without the window being opened again.
    add(apcustmr, {.number = "3000000001", .name = "NJ TREASURY", .code = payeekind::state, .taxcode = "NJ"});
    station.clock.set(DateTime(today + 1, 8, 15));
    ui.click("Append");
    ui.answer("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.of("pay_log").line("NJ TREASURY"), testing::EndsWith("AMOUNT 15.00"));
    // The invoice number is that of the opening, 11 March 2026 at 14:07; the day written is that of the Append.
    EXPECT_THAT(lines(aptrans, {"invoicenbr", "batchdate"}), testing::Each("311261407 03/12/2026"));

    EXPECT_EQ(ui.answer("OK"), "Do you want to Update YTD and exit?");
    ui.picture("update_totals");
    ui.click("Start");
    EXPECT_THAT(ui.titles(), IsEmpty());
    // The month total has the whole run, 788.50 + 406.75, so the rebuild started from the last
    // dialog has taken in the checks just appended.
    EXPECT_EQ(db.from(sm).sum(&Check::snp_net), 1195.25_d);
}

TEST_F(PayCycleWindow, TheAppendNoticesWhatOtherWorkstationsDid)
{
    addCheck(ann);
    revoke(Right::PayrollDirectDeposit);
    open(screens::get_ck);
    const auto tryToAppend = [&] {
        ui.click("Append");
        ui.answer("OK");
        return ui.answer();
    };
    // Posts the run while the window still shows it as open, which is what another workstation
    // would do.
    append();
    EXPECT_THAT(tryToAppend(), HasSubstr("at another workstation"));
    // Taken after the first refusal, so that the second attempt can be shown to write nothing to
    // the log.
    const Lines logged = lines(pay_append_log, {"item", "amount"});
    EXPECT_THAT(tryToAppend(), HasSubstr("There are no checks to append. Nothing was posted."));
    EXPECT_EQ(lines(pay_append_log, {"item", "amount"}), logged);

    payByDirectDeposit(bob);
    addCheck(bob);
    EXPECT_THAT(tryToAppend(), HasSubstr("Use DirDep first"));
    ui.click("DirDep");
    expectNoAccess();
    EXPECT_FALSE(ui.isEnabled("Append"));
    // The one bank row is Ann's, from the direct append. None of the attempts made in the window
    // added another.
    EXPECT_EQ(db.from(apsnpsht).count(), 1);
}

TEST_F(PayCycleWindow, DepositsThatChangeAfterTheBankFileMustBeSeenToAgain)
{
    standIn(screens::nacha);
    payByDirectDeposit(bob);
    addCheck(bob);
    open(screens::get_ck);
    // The first change adds a deposit. The second keeps the number of deposits and alters their
    // amounts, so comparing counts alone would miss it. std::function is needed because the two
    // lambdas have different types.
    const std::function<void()> changes[] = {[&] { addCheck(bob); },
                                             [&] {
                                                 db.from(prsnapc).update({{&Check::snp_net, 400}});
                                             }};
    for (const auto& change : changes) {
        // Used afresh in each round, so the refusal that follows comes from the change made after
        // it and not from the round before.
        ui.click("DirDep");
        change();
        ui.click("Append");
        ui.answer("OK");
        EXPECT_THAT(ui.answer(), HasSubstr("Use DirDep first"));
    }
    EXPECT_FALSE(db.from(prsnpsht).exists());
}

TEST_F(PayCycleWindow, LedgerSettingsReachTheAppendAtOnce)
{
    const auto& payees = standIn(screens::payable);
    add(cacct, {.number = "2000", .name = "PAYROLL ACCOUNT"});
    open(screens::get_ck);
    ui.click("Ledger");
    ui.picture("pay_ledger");
    ui.click("Employee Payroll Acct #");
    ui.pick("PAYROLL ACCOUNT");
    // A right click on an account empties it.
    ui.rightClick("FUTA Liability");
    EXPECT_EQ(ui.text("FUTA Liability"), "");
    ui.click("AP");
    ui.grid().doubleClick(0, "Name");
    // The AP button and the double click each open the payee, which is why the same number is
    // recorded twice.
    EXPECT_THAT(payees, ElementsAre(pennsylvania, pennsylvania));
    ui.close();

    // The append window beneath shows the new account at once, without being opened again.
    EXPECT_EQ(ui.text("Temps Bank Acct"), "2000  PAYROLL ACCOUNT");
    // Blank columns leave no trace in a line, so a single value means that two of the three are
    // now empty.
    EXPECT_THAT(lines(prclient, {"pfuap", "pfuapn", "pfwap"}), ElementsAre(federal));
}

} // namespace
} // namespace talvs::checkrun
