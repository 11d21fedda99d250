/*
 * Drives the payroll history windows as a clerk would: rebuilding totals, editing and voiding
 * checks, writing advances, and showing or printing pay history, registers and online applicants.
 * The fixture's constructor pays three checks and appends them, so each test starts with history
 * in place. A test opens a screen, answers its dialogs in the order they come up, and reads the
 * result from the window, from the captured printouts or from the tables. Screens outside the
 * test's interest are replaced through standIn, which records what they were opened with.
 */
#include "checkrun/forms/screens.h"
#include "checkrun/pay_runs.h"
#include "data/banking.h"
#include "data/contacts.h"
#include "platform/forms/form.h"
#include "shell/screens/benefits.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/maintenance.h"
#include "support/office.h"

namespace talvs::checkrun {
namespace {

class HistoryWindows : public PayRuns<OfficeTest> {
protected:
    /// Sue's check, 1000, and Ann's two: 1001 with child support, and 1002 a week earlier.
    HistoryWindows() : PayRuns(registerScreens)
    {
        // A check has a default pay of 500.00, from which 31.00 FICA, 7.25 Medicare, 40.00 federal
        // and 15.00 state tax leave 406.75. Check 1001 also loses 10 and 25, which leaves 371.75.
        // The amounts expected in the tests build on these.
        addCheck(sue, [](Check& check) { check.snp_check = "      1000"; });
        Check first = addCheck(ann, [](Check& check) { check.snp_check = "      1001", check.snp_dedf = 10; });
        deduct(first, "C", 25, court);
        addCheck(ann, [&](Check& check) { check.snp_check = "      1002", check.snp_ckdate = payDay - 7; });
        append();
    }

    // Needs the period dialog to be open and the print target dialog to follow it, so it is called
    // right after a report is opened or its button clicked. The period includes payDay itself, 13
    // March, and leaves out the 14th.
    void printMarch()
    {
        ui.type("Start Date", "03/01/2026");
        ui.type("End Date", payDay.text());
        ui.click("OK");
        ui.click("Screen");
    }
};

TEST_F(HistoryWindows, TotalsWaitForAPeriodAndForTheirTables)
{
    // A second connection holds the year table, so the window gets the month table but not this
    // one. The lock has to last through the first Start and be released before Open Data.
    Lock elsewhere = db.connect().lockTable(sy);
    screens::PayPeriod chosen;
    open(screens::upptd, {}, [&](const screens::PayPeriod& period) { chosen = period; });
    EXPECT_THAT(ui.answer(), testing::StartsWith("Unable to open file "));
    EXPECT_TRUE(ui.isTicked("Month Open") && !ui.isTicked("YTD Open"));

    ui.choose("Quarter", "2");
    // A quarter alone is not enough to start. With quarter 2 chosen the first Month box is off and
    // the second one takes May.
    EXPECT_FALSE(ui.isEnabled("Start") || ui.isEnabled({"Month", 1}));
    ui.choose({"Month", 2}, "5");
    // Changing the quarter disables Start again although a month had been chosen, so May is not
    // sent along with quarter 1.
    ui.choose("Quarter", "1");
    EXPECT_FALSE(ui.isEnabled("Start"));
    ui.choose("Quarter", "2");
    ui.choose({"Month", 2}, "5");
    ui.click("Start");
    EXPECT_EQ(ui.answer(), "All critical files are not open!");

    elsewhere.release();
    ui.click("Open Data");
    ui.click("Start");
    EXPECT_EQ(std::pair(chosen.quarter, chosen.month), std::pair(2, 5));
    // Ann's two checks share one row, and Sue has the other.
    EXPECT_EQ(db.from(sy).count(), 2);
}

TEST_F(HistoryWindows, TheCalculatorsOfACheckNeedThePayCalculatorRight)
{
    // Kept as a reference, so that an entry recorded by a later click would be seen here. A copy
    // would stay empty whatever happened.
    const auto& vacations = standIn(screens::epayfigvac);
    const auto& sickPay = standIn(screens::epayfigsick);
    revoke(Right::PayCalculator);
    open(screens::payedit);
    for (const char* calculator : {"Vac Calc", "Sick Calc"}) {
        ui.click(calculator);
        expectNoAccess();
    }
    EXPECT_TRUE(vacations.empty() && sickPay.empty());
}

TEST_F(HistoryWindows, ACheckIsEditedOnRequestAndVoidedOnce)
{
    const auto& cards = standIn(screens::timelist);
    const auto& calculators = standIn(screens::epayfigsick);
    // Cards and Sick Calc must still open from this window without the right to view staff.
    revoke(Right::ViewStaff);
    open(screens::payedit);
    EXPECT_EQ(trimmed(ui.text("Check #")), "1001");
    EXPECT_FALSE(ui.isEditable("Regular"));
    ui.picture("pay_edit");
    ui.click("Cards");
    ui.click("Sick Calc");
    EXPECT_EQ(cards.at(0).emp_number, ann.emp_number);
    EXPECT_THAT(calculators, ElementsAre(ann.emp_number));
    ui.rightClick("AD Fed/WH");
    EXPECT_EQ(ui.grid().cell(0, "Amount"), "25.00");
    ui.close();

    ui.click("CK #");
    // The list holds Ann's two checks and not Sue's. The date then picks 1002, the earlier one.
    EXPECT_EQ(ui.grid().count(), 2);
    ui.pick("03/06/2026");
    ui.click("Edit");
    ui.type("Regular", "600");
    // The recalculation keeps the withholdings as they are, so 100 more regular pay is 100 more
    // net: 406.75 + 100 = 506.75.
    ui.click({"Net Pay", 2});
    ui.answer("OK");
    EXPECT_EQ(ui.text("Net Pay"), "506.75");

    ui.click("First");
    ui.click("VOID CHECK");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "Cannot find the timecard transactions?");
    ui.click("Screen");
    EXPECT_EQ(printed.of("translog").line("Deduction C"), "Deduction C FAMILY COURT -25.00");
    // After the void the window stands on the reversal. That row has the number 1001 as well, so a
    // second void finds two rows with this number and stops.
    EXPECT_EQ(ui.text("Gross"), "-500.00");
    ui.click("VOID CHECK");
    EXPECT_EQ(ui.answer(), "There is more than one check with this check number?");

    open(screens::voided_paychecks);
    ui.click("Screen");
    EXPECT_THAT(printed.of("prtrslog").line("1001"), testing::EndsWith("25.00 371.75"));
}

TEST_F(HistoryWindows, AdvancesArePostedWhenTheProgramQuits)
{
    // The constructor's append wrote bank rows for its checks. They are removed so that the rows
    // found at the end are those of the advances alone.
    db.from(apsnpsht).remove();
    open(screens::advcheck);
    const auto addAdvance = [&](const Premploy& employee, const std::string& keys) {
        ui.click("Add");
        ui.answer("OK");
        ui.pick(employee.emp_name);
        ui.keys(keys);
    };
    // An Add that is given up at the employee list must leave no advance to print.
    ui.click("Add");
    ui.answer("OK");
    ui.keys("{Escape}");
    EXPECT_FALSE(ui.isEnabled("Print"));

    addAdvance(ann, "501{Tab}{Tab}250.5{Tab}");
    EXPECT_TRUE(ui.shows("THE SUM OF 250 DOLLARS AND 50 CENTS"));
    ui.type("Memo", "Car repair");
    ui.picture("advance_check");
    ui.click("Print");
    ui.click("Printer");
    EXPECT_THAT(printed.of("pacheck").text,
                testing::AllOf(HasSubstr("Two Hundred Fifty and 50/100"), HasSubstr("Car repair")));
    EXPECT_TRUE(ui.isTicked("Check Printed"));
    EXPECT_EQ(db.get(ckdate::cc_check), payDay);

    // Neither of these has an amount yet. Bob gets his in the list below, while Sue never does, so
    // 503 is not posted.
    addAdvance(bob, "502{Tab}");
    addAdvance(sue, "503{Tab}");
    ui.click("Find");
    ui.grid().type(1, "Amount", "80");
    ui.grid().click(1, "Adj");
    ui.picture("advance_list");
    ui.keys("{Ctrl+W}");
    EXPECT_EQ(ui.text("Name"), bob.emp_name);
    // Printing and editing advances post nothing. The bank rows are written only when the forms
    // are closed, as they are in the next step.
    EXPECT_FALSE(db.from(apsnpsht).exists());

    ui.run([] { Form::closeAll(); });
    EXPECT_THAT(lines(apsnpsht, {"transcode", "cknumber", "amount", "bank_acct", "lednum", "ledname"}),
                ElementsAre("395 501 250.5 1000 7200 PA - ABLE, ANN B.", "395 502 80 1000 7200 PA - BAKER, BOB"));
    // Ann's advance also becomes a deduction of the same 250.5. Bob, whose Adj was clicked and
    // whose check was not printed, gets none.
    EXPECT_THAT(lines(prdeduct, {"ded_empnum", "ded_code", "ded_intrvl", "ded_type", "ded_amount"}),
                ElementsAre("900000002 A O R 250.5"));
}

TEST_F(HistoryWindows, PayHistoryShowsEachCheckBesideTheYear)
{
    add(sy, {.snp_number = ann.emp_number, .snp_gross = 1000});
    open(screens::payview, {ann.emp_number, ann.emp_name});
    EXPECT_EQ(ui.title(), "Employee Pay Record  --  ABLE, ANN B.");
    EXPECT_EQ(ui.text("Check Date"), "03/06/2026");
    EXPECT_EQ(ui.text("Gross year"), "1,000.00");
    ui.click("Previous");
    // Check 1002 withheld 40.00 and 1001 withheld 50.00, so 40.00 here means that Previous stayed
    // on the earliest check.
    EXPECT_EQ(ui.text("Fed W/H current"), "40.00");
    ui.picture("pay_history");

    ui.click("Register");
    printMarch();
    EXPECT_THAT(printed.of("payprt").text, testing::AllOf(HasSubstr("Child"), Not(HasSubstr("Garnishment"))));
    ui.click("SumReg");
    printMarch();
    // Two checks of 40 hours and 500.00 have taxes of 2 x 93.25 + 10 = 196.50 and child support of
    // 25.00, so the net is 1,000.00 - 196.50 - 25.00 = 778.50.
    EXPECT_EQ(printed.of("paysum").line("Checks: 2"), "Checks: 2 80.00 1,000.00 196.50 25.00 778.50");

    ui.page("Pay Summary");
    EXPECT_THAT(ui.grid().column("Fed"), ElementsAre("40.00", "50.00"));
    ui.picture("pay_summary");
    ui.close();

    open(screens::payview, {bob.emp_number, bob.emp_name});
    EXPECT_EQ(ui.answer(), "This employee has no pay history");
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "There is no pay history for this employee!");
    ui.close();

    open(screens::emppay);
    // The list has one line for each check, so Ann is there twice and Bob, who was not paid, not
    // at all.
    EXPECT_THAT(ui.grid().column("emp_name"), ElementsAre(ann.emp_name, ann.emp_name, sue.emp_name));
}

TEST_F(HistoryWindows, TheRegisterByEmployeeHasTheSameTotalsInSummary)
{
    open(screens::ckregister_by_emp_summary);
    printMarch();
    // Copied, because last() gives the other register once that has been printed.
    const auto summary = printed.last();
    open(screens::ckregister_by_emp);
    printMarch();

    EXPECT_THAT(summary.line("ABLE"), testing::EndsWith("25.00 778.50"));
    EXPECT_EQ(summary.line("1002"), "");
    EXPECT_THAT(printed.last().line("1002"), testing::EndsWith("406.75"));
    EXPECT_THAT(printed.last().line("Checks: 3"), testing::AllOf(summary.line("Checks: 3"), HasSubstr("1,185.25")));
}

TEST_F(HistoryWindows, NamesakesOnTheRegisterByEmployeeEachHaveOneGroupWithAllTheirChecks)
{
    const Premploy first = addEmployee("111000021", "SMITH, JOHN");
    const Premploy second = addEmployee("111000022", "SMITH, JOHN");
    const auto paid = [&](const Premploy& employee, const char* number, Decimal pay) {
        addCheck(employee, [&](Check& check) { check.snp_check = number, check.snp_regpay = pay; });
    };
    // The checks of the two alternate, so a register that grouped by name alone, or began a group
    // at each change of employee, would merge or split them.
    paid(first, "      2001", 100);
    paid(second, "      2002", 20);
    paid(first, "      2003", 3);
    append();
    open(screens::ckregister_by_emp);
    printMarch();
    // From the first SMITH to STONE, each line's first three words: a heading, a check, a total's gross pay.
    Texts lines;
    std::istringstream text(printed.last().text);
    // Lines before the first SMITH are passed over while the list is still empty. After that,
    // blank lines and rules of dashes are dropped, and reading stops at STONE, the next name in
    // order.
    for (std::string line; std::getline(text, line);) {
        std::istringstream read(line);
        std::string words, word;
        for (int count = 0; count < 3 && read >> word; ++count)
            words += (count ? " " : "") + word;
        if (words.starts_with("STONE"))
            break;
        if (words.starts_with("SMITH") || (!lines.empty() && !words.empty() && !words.starts_with("---")))
            lines.push_back(words);
    }
    EXPECT_THAT(lines, ElementsAre("SMITH, JOHN 111-00-0021", "2001 03/13/2026 03/08/2026",
                                   "2003 03/13/2026 03/08/2026", "Employee total 103.00", "SMITH, JOHN 111-00-0022",
                                   "2002 03/13/2026 03/08/2026", "Employee total 20.00"));
}

TEST_F(HistoryWindows, OnlineApplicantsAreListedWithTheirContacts)
{
    const auto applied = [&](const std::string& number, Date entered) {
        addEmployee(number, "WEBB, " + number, [](Premploy& person) { person.email = "webb@example.com"; });
        db.from(premplo2).where(&Premplo2::emp_number, number).update({{&Premplo2::empdate, entered}});
        add(prcontac, employeeContact(number, DateTime(entered, 9), "WEB", "Applied online"));
    };
    applied("W1", payDay);
    // W2 was entered one day after the period ends. The third applicant is inside the period and
    // has a contact too, but its number does not begin with W, so neither may be printed.
    applied("W2", payDay + 1);
    applied("999000001", payDay);

    open(screens::webapp);
    printMarch();

    EXPECT_THAT(printed.of("webapp").text, testing::AllOf(HasSubstr("WEBB, W1"), HasSubstr("Applied online"),
                                                          Not(HasSubstr("W2")), Not(HasSubstr("999"))));
}

TEST_F(HistoryWindows, NamesakesAmongTheOnlineApplicantsEachHaveTheirContactsUnderTheirNumber)
{
    for (const char* number : {"W1", "W2"}) {
        addEmployee(number, "WEBB, ANN");
        db.from(premplo2).where(&Premplo2::emp_number, number).update({{&Premplo2::empdate, payDay}});
    }
    // The contacts of the two alternate by the hour, so listing them by time under the shared name
    // would mix them up.
    add(prcontac, employeeContact("W1", DateTime(payDay, 9), "WEB", "First of W1"));
    add(prcontac, employeeContact("W2", DateTime(payDay, 10), "WEB", "First of W2"));
    add(prcontac, employeeContact("W1", DateTime(payDay, 11), "WEB", "Second of W1"));
    open(screens::webapp);
    printMarch();

    Texts lines;
    std::istringstream text(printed.of("webapp").text);
    for (std::string line; std::getline(text, line);) {
        for (const char* sought : {"WEBB, ANN", "First of", "Second of"}) {
            // Seventeen characters take in the nine of the name, the padding and the number after
            // it. Twelve are enough for the longest contact text, "Second of W1".
            if (const std::size_t at = line.find(sought); at != std::string::npos)
                lines.push_back(line.substr(at, std::string_view(sought) == "WEBB, ANN" ? 17 : 12));
        }
    }
    EXPECT_THAT(lines,
                ElementsAre("WEBB, ANN   W1   ", "First of W1", "Second of W1", "WEBB, ANN   W2   ", "First of W2"));
}

} // namespace
} // namespace talvs::checkrun
