/*
 * Drives the payroll screens as a user would, by clicking, typing and answering messages, and then
 * compares what the screens show with the rows they wrote. The PayScreens fixture supplies one
 * employee and a helper that stores a deduction complete enough to pass the screen's own checks,
 * so a test spoils only the field it is about. Many tests depend on their order of steps: a
 * message or picker has to be answered or closed before the next control is used, and rows are
 * stored before the screen that shows them is opened.
 */
#include "data/benefits.h"
#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/payables.h"
#include "data/tax_tables.h"
#include "paycalc/forms/screens.h"
#include "platform/core/files.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/paycalc.h"
#include "support/office.h"

#include <QTableView>

namespace talvs::paycalc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The base class is set up before these members, so addEmployee can already store rows. Members
// are initialized in the order they are declared, so ann must stay above who, which copies her
// number and name.
class PayScreens : public OfficeTest {
protected:
    PayScreens() : OfficeTest(registerScreens) {}

    /// A complete record of Ann's.
    Prdeduct addDeduction(const char* code, const Adjust<Prdeduct>& adjust = {})
    {
        return add(prdeduct,
                   {.ded_empnum = ann.emp_number,
                    .ded_code = code,
                    .ded_intrvl = "E",
                    .ded_freq = 4,
                    .ded_type = "R",
                    .ded_amount = 25,
                    .apcode = "42",
                    .apname = "COUNTY COURT",
                    .ap_text = "CASE 7"},
                   adjust);
    }

    Premploy ann = addEmployee("900000001", "ABLE, ANN B.");
    const screens::EmployeeRef who{ann.emp_number, ann.emp_name};
};

TEST_F(PayScreens, ThePayCalculatorAsksBeforeItWritesAndListsItsErrors)
{
    db.from(premploy).update({{&Premploy::emp_sttax, "OH"}});
    // With 6 vacation hours and half an hour of sick leave, both 10-hour requests go over and
    // raise a question. Code Q is no valid transaction and must end up in the error list.
    db.from(benefit).update({{&Benefit::emp_eligvc, 6}, {&Benefit::emp_eligsk, 0.5_d}});
    const Prassign assignment = addAssignment(ann, addJobOrder(addClient("10001", "ACME FOODS")));
    for (const char* code : {"V", "S", "H", "Q"})
        addPostedTime(assignment, 10, [&](Postempt& line) { line.transcode = code; });
    // The name bonus is unknown to formulas, which produces the second row of the error list.
    addDeduction("1", [](Prdeduct& deduction) {
        deduction.addtogross = true;
        deduction.formula1 = "round(tgross * percent1, 2) + bonus";
    });

    run([&] { station.call(screens::pay_calculator, {{weekEnding, today}}); });
    EXPECT_EQ(ui.title(), "Vacation Hours Over Limit");
    EXPECT_TRUE(ui.shows("Vacation hours remaining:6.00--  Vacation hours requested to pay:10.00"));
    ui.picture("over_limit");
    // Closing the window does not answer the question; it is still there for the next click.
    ui.close();
    ui.click("Use Remaing Hours");
    EXPECT_EQ(ui.title(), "Sick Pay Hours Over Limit");
    // Half an hour of remaining sick leave is not offered for use, so only the requested 10 hours
    // can be chosen.
    EXPECT_FALSE(ui.isEnabled("Use Remaing Hours"));
    ui.click("Use Requested Hours");
    EXPECT_EQ(ui.answer("Cancel"), "ABLE, ANN B. is not authorized holiday pay!  Do you want to pay 10.00 anyway?");
    // Nothing may be written until the last question is answered.
    EXPECT_FALSE(db.from(prsnapc).exists());
    EXPECT_EQ(ui.answer(), "State Tax Program Does Not Exist For OH");
    // 6 vacation hours and 10 sick hours at 12.00 make 192. Cancel dropped only the holiday line,
    // not the whole check.
    EXPECT_THAT(valuesOf(prsnapc, &Check::snp_gross), ElementsAre(192));

    open(screens::vpayerr);
    EXPECT_EQ(ui.grid().row(0), (Texts{"ABLE, ANN B.", "INVALID TRANSACTION CODE: Q", "900000001"}));
    EXPECT_THAT(ui.grid().cell(1, "Error"), HasSubstr("bonus"));
    ui.picture("vpayerr");
}

TEST_F(PayScreens, TheDeductionTextPickerClosedWithoutAChoiceKeepsTheCode)
{
    addDeduction("Q"); // a code without a text row
    open(screens::prdeduct, who);
    // Opens the picker, leaves it by the given keys or, for an empty string, by closing the
    // window, and returns the code then stored.
    const auto closedBy = [&](const std::string& keys) {
        ui.click("Code");
        EXPECT_EQ(ui.title(), "Deduction Text");
        EXPECT_EQ(ui.grid().row(ui.grid().current()), (Texts{"401K", "Z"})) << "it opens on the first text";
        keys.empty() ? ui.close() : ui.keys(keys);
        return db.from(prdeduct).first().value().ded_code;
    };
    EXPECT_EQ(closedBy(""), "Q");
    EXPECT_EQ(closedBy("{Escape}"), "Q");
    // Moving the row is itself the choice: Escape after Down takes the new row's code. Escape
    // without moving keeps Q, although the list stands on Z.
    EXPECT_EQ(closedBy("{Down}{Escape}"), "F") << "the row moved to";
    // Now that the code has a text row, the list opens on that row instead of the first.
    ui.click("Code");
    EXPECT_EQ(ui.grid().row(ui.grid().current()), (Texts{"ADDL FEDERAL W/H", "F"}));
    ui.close();
    EXPECT_EQ(db.from(prdeduct).first().value().ded_code, "F");
}

TEST_F(PayScreens, ANewDeductionCannotBeLeftUntilItIsComplete)
{
    add(apcustmr, {.number = "77", .name = "FAMILY COURT"});
    open(screens::prdeduct, who);
    EXPECT_EQ(ui.title(), "Payroll Adjustments  --  ABLE, ANN B.");
    EXPECT_FALSE(ui.isEnabled("Del"));
    ui.click("Add");
    ui.answer("OK");

    // Tries to leave the record and expects one refusal, with the focus put on the control that
    // needs filling. The calls below follow the order in which the screen tests its fields: code,
    // interval, frequency, type, payee.
    const auto expectRefusal = [&](const char* message, const char* control) {
        ui.click("Next");
        EXPECT_EQ(ui.message().title, "Delete This Transaction Or fill it Out Completley!");
        EXPECT_EQ(ui.answer(), message);
        EXPECT_EQ(ui.focused(), control);
    };
    expectRefusal("You must fill in the deduction code!", "Code");
    ui.click("Code");
    ui.picture("get_dedcode");
    ui.close();
    EXPECT_THAT(valuesOf(prdeduct, &Prdeduct::ded_code), ElementsAre("")) << "closed at once: still no code";
    ui.click("Code");
    ui.pick("CHILD SUPPORT");
    expectRefusal("You must fill in the deduction interval!", "Interval of Deduction");
    ui.choose("Interval of Deduction", "E");
    expectRefusal("You must have a frequency greater then 0!", "Frequency Limit");
    ui.type("Frequency Limit", "5");
    expectRefusal("You must fill in the deduction type!", "Type of Deduction");
    // The type decides which amounts can be typed. Before one is chosen the limit is locked; CN
    // opens the limit and the percentage but locks the fixed amount.
    EXPECT_FALSE(ui.isEditable("Limit Amount"));
    ui.choose("Type of Deduction", "CN  child support from net");
    EXPECT_FALSE(ui.isEditable("Deduction Amount"));
    ui.type("Limit Amount", "150");
    ui.type("Decimal/Percent", ".25");
    expectRefusal("You must attach an Account Payable to this type of deduction!", "?");
    ui.click("?");
    ui.pick("FAMILY COURT");
    ui.type("Case Number", "2026-114");
    ui.click("Next");
    // An empty message text shows that the completed record could be left without a refusal.
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(ui.text("Deduction Name"), "CHILD SUPPORT");
    EXPECT_EQ(ui.text("Last Month Used"), "NU");
    ui.picture("prdeduct");

    const Prdeduct row = db.from(prdeduct).first().value();
    EXPECT_EQ(row.ded_empnum + row.ded_code + row.ded_intrvl + row.ded_type + row.apcode, "900000001CECN77");
    // One product checks both fields: 150 * 0.25 = 37.5.
    EXPECT_EQ(row.ded_limit * row.ded_percnt, 37.5_d);
}

TEST_F(PayScreens, TheCodeDecidesAboutThePayeeAndTheLabels)
{
    // The stored month has no year, and the screen must still show its name.
    const Prdeduct row = addDeduction("Y", [](Prdeduct& deduction) { deduction.ded_lmu = " 3"; });
    open(screens::prdeduct, who);
    EXPECT_EQ(ui.text("Last Month Used"), "March");
    ui.click("?");
    EXPECT_FALSE(ui.has("Cancel"));
    // Leaving the payee list with Escape keeps the payee and the case number, unlike the deduction
    // list below, where the current row counts.
    ui.keys("{Escape}");
    EXPECT_EQ(stored(prdeduct, row).ap_text, "CASE 7");

    // The deduction list gives the code of the row it stands on, however it is closed.
    ui.click("Code");
    ui.keys("{Escape}");
    EXPECT_EQ(stored(prdeduct, row).ded_code, "Y");
    ui.click("Code");
    ui.grid().click(ui.grid().rowOf("ADVANCE EIC"));
    ui.keys("{Escape}");
    // A code that has no payee clears the name and case number already stored, so they cannot stay
    // behind unseen.
    EXPECT_EQ(stored(prdeduct, row).apname + stored(prdeduct, row).ap_text, "");
    EXPECT_TRUE(ui.shows("Adjustment Code") && ui.shows("Not Used") && ui.shows("Spouse"));
    // The expression is false only if all three controls are locked, so one check covers them
    // together.
    EXPECT_FALSE(ui.isEnabled("?") || ui.isEditable("Deduction Amount") || ui.isEnabled("Type of Deduction"));
    ui.picture("prdeduct_credit");
}

TEST_F(PayScreens, ADeductionHeldElsewhereIsNotErased)
{
    const Prdeduct row = addDeduction("W");
    addDeduction("X");
    open(screens::prdeduct, who);
    // The lock is held through a second connection, standing for another user at work on the same
    // row.
    const Database other = db.connect();
    Lock theirs = other.lockRow(prdeduct, row.rowId);
    ui.click("Del");
    EXPECT_EQ(ui.answer(), "This deduction record could not be locked!!!?");

    theirs.release();
    ui.click("Del");
    // Del asks for confirmation once the row can be locked. The refused attempt above ended before
    // that question.
    ui.answer("OK");
    EXPECT_THAT(valuesOf(prdeduct, &Prdeduct::ded_code), ElementsAre("X"));
}

TEST_F(PayScreens, TheGridViewStopsAtTheEndsAndOnAnIncompleteRow)
{
    addDeduction("W");
    // This row has no payee, which code A allows. Typing code c further down makes the same row
    // incomplete.
    addDeduction("A", [](Prdeduct& deduction) { deduction.apcode = deduction.apname = ""; });
    addDeduction("X");
    // Belongs to another employee and must not be listed, so Last lands on row 2 rather than 3.
    addDeduction("Y", [](Prdeduct& deduction) { deduction.ded_empnum = "900000002"; });
    open(screens::prdeductb, who);
    // Previous on the first row and Next on the last stay where they are instead of wrapping round
    // or failing.
    for (const auto& [button, row] :
         {std::pair("Previous", 0), {"Next", 1}, {"Last", 2}, {"Next", 2}, {"Previous", 1}}) {
        ui.click(button);
        EXPECT_EQ(ui.grid().current(), row) << button;
    }
    EXPECT_EQ(ui.text("Deduction Name"), "ADVANCE");
    ui.picture("prdeductb");

    ui.grid().type(1, "Code", "c");
    ui.click("First");
    EXPECT_THAT(ui.answer(), HasSubstr("Account Payable"));
    // The refused move leaves the grid on the row that has to be completed.
    EXPECT_EQ(ui.grid().current(), 1);
}

TEST_F(PayScreens, TheEditorKeepsAFormula)
{
    // The taxable mark is stored without the non cash mark. The editor then shows Tax It unticked
    // and locked, and the formula stays locked until advanced calculation is ticked.
    const Prdeduct row = addDeduction("Y", [](Prdeduct& deduction) { deduction.istaxable = true; });
    open(screens::prdeduct, who);
    ui.click("Adv");
    EXPECT_FALSE(ui.isEnabled("Tax It") || ui.isTicked("Tax It") || ui.isEditable("Formula"));
    ui.tick("Non Cash Benefit");
    ui.tick("Use Advanced Calculation");
    ui.tick("Reg Pay");
    ui.tick("Ded7 (2)");
    ui.type("Percent1", ".1");
    ui.type("Formula", "tgross * percent1 - ");
    ui.picture("formula");
    ui.page("Legend");
    // Clicking a name in the legend appends it to the formula, so the text typed before ends with
    // an open minus sign for it to complete.
    ui.click("SoFar");
    ui.picture("formula_legend");

    ui.rightClick("Formula");
    EXPECT_EQ(ui.text("Expression"), "tgross * percent1 - SoFar");
    // The name rate is unknown, so OK refuses the expression and the window stays open for the
    // corrected one.
    ui.type("Expression", "yregpay * rate");
    ui.click("OK");
    EXPECT_THAT(ui.answer(), HasSubstr("rate"));
    ui.type("Expression", "yregpay * percent1");
    ui.click("OK");
    ui.close();

    EXPECT_TRUE(ui.isTicked("Use Advanced Calculation"));
    const Prdeduct now = stored(prdeduct, row);
    EXPECT_EQ(now.formula1, "yregpay * percent1");
    EXPECT_TRUE(now.nontaxable && now.lregpay && now.lded7 && now.percent1 == 0.1_d);
}

TEST_F(PayScreens, TheFormulasConstantsTakeNoSignAndNoMoreDigitsThanTheirMasks)
{
    const Prdeduct row = addDeduction("Y");
    open(screens::prdeduct, who);
    ui.click("Adv");
    ui.tick("Use Advanced Calculation");
    // A typed minus sign is dropped, and digits beyond the mask are lost rather than rounded:
    // 12345.5 keeps three whole digits and becomes 123.5, 123456789 keeps seven and becomes
    // 1234567, and 1,234,567.891 loses its third decimal.
    for (const auto& [box, typed] : {std::pair("Percent1", "-.1"),
                                     {"Limit1", "-500"},
                                     {"Amount1", "-25"},
                                     {"Percent2", "12345.5"},
                                     {"Limit2", "123456789"},
                                     {"Amount2", "1,234,567.891"}})
        ui.type(box, typed);
    EXPECT_EQ(ui.text("Limit2"), "1,234,567.00");
    ui.close();
    const Prdeduct now = stored(prdeduct, row);
    EXPECT_EQ(std::vector({now.percent1, now.limit1, now.amount1, now.percent2, now.limit2, now.amount2}),
              std::vector({0.1_d, 500.0_d, 25.0_d, 123.5_d, 1234567.0_d, 1234567.89_d}));
}

TEST_F(PayScreens, TaxDataMakesItsRowsOnceAndTidiesOnlyWhatWasTyped)
{
    // With the benefit row gone, the first opening has to create it. The second opening must not
    // add another, hence three rows over the three tables.
    db.from(benefit).remove();
    open(screens::paydata, who);
    ui.close();
    open(screens::paydata, who);
    EXPECT_EQ(db.from(benefit).count() + db.from(add_emp_info).count() + db.from(hire_emp_info).count(), 3);

    ui.click("FED Code/DEP Exemptions");
    // Tabbing through a field without typing must leave it empty. Only the typed 7 is tidied, to
    // 07.
    ui.keys("{Tab}");
    ui.type("ST Code/DEP Exemptions", "7");
    ui.choose("Pay Cycle", "Bi Weekly");
    ui.type("Step 4 c", "12.5");
    ui.type("Step 3", "-2000");
    ui.tick("Signed");
    ui.tick("Online W2");
    ui.picture("paydata");

    const Premploy now = stored(premploy, ann);
    EXPECT_EQ(now.emp_fedded + "|" + now.emp_sttded + "|" + now.emp_freqny, "|07|B");
    EXPECT_EQ(now.step_4c, 12.5_d);
    EXPECT_EQ(now.step_3, 2000) << "a credit for the year is typed without a sign";
    // The two ticks are kept outside the employee row, so they are read back through their own
    // lookups.
    EXPECT_TRUE(hiringCredit(db, ann.emp_number).eligible && extraFacts(db, ann.emp_number).log5);
}

TEST_F(PayScreens, TaxCodePickersOfferTheirOwnFamilyOfCodes)
{
    // PA is stored twice but must be offered once. The federal, local and other codes must not
    // show up among the states.
    for (const char* code : {"fdxx", "PA", "PA", "NJS", "NYL1", "NYEX", "IAT1"})
        add(prtaxtab, {.tax_code = code});
    add(prloctab, {{.tax_code = "unpa"}});
    open(screens::paydata, who);

    ui.click({"?", 2});
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("NJS", "PA"));
    // No row is current at first, so closing the list would choose nothing and a click is needed.
    EXPECT_EQ(ui.grid().current(), -1);
    ui.picture("geswith");
    ui.grid().click(1);
    EXPECT_EQ(stored(premploy, ann).emp_sttax, "PA");

    // The third picker reads prloctab, where only unpa was stored; the fourth has nothing to offer
    // but one blank row.
    for (const auto& [picker, codes] : {std::pair(3, Texts{"unpa"}), {4, Texts{""}}}) {
        ui.click({"?", picker});
        EXPECT_EQ(ui.grid().column("Code"), codes);
        ui.close();
    }

    ui.click({"?", 1});
    EXPECT_EQ(ui.grid().count(), 7);
    // Moves off the current row first, to show that NO CHANGE keeps the stored code whatever row
    // the list stands on.
    ui.keys("{Up}");
    ui.click("NO CHANGE");
    EXPECT_EQ(stored(premploy, ann).emp_fedtax, "FDSW");
    ui.click({"?", 1});
    ui.click("CLEAR");
    EXPECT_EQ(stored(premploy, ann).emp_fedtax, "");
    ui.close();

    // The screen hands its choice back to the caller instead of storing it, so the answer is
    // checked after the list is closed.
    std::string answer;
    run([&] { answer = station.call(ScreenKey<std::string, std::string>{"locsta"}, "PA"); });
    ui.grid().click(ui.grid().rowOf("IAT1"));
    ui.close();
    EXPECT_EQ(answer, "IAT1");
}

TEST_F(PayScreens, ADoubleClickThatPicksACodeTicksNoBoxUnderTheList)
{
    open(screens::paydata, who);
    QWidget* alien = ui.widget("Non Resident Alien");
    ui.click({"?", 1});
    // The list closes on the first click; the window lies where its row FDSW covers the box's mark.
    auto* list = ui.window()->findChild<QTableView*>();
    const int fdsw = ui.grid().rowOf("FDSW");
    // visualRect is relative to the viewport, so both points are turned into screen coordinates
    // before they are subtracted. With the row at (300, 200) and the mark at (120, 260), the
    // window moves by (-180, 60) and the two coincide.
    const QPoint row = list->viewport()->mapToGlobal(list->visualRect(list->model()->index(fdsw, 0)).center());
    const QPoint mark = alien->mapToGlobal(QPoint(7, alien->height() / 2));
    ui.run([&, window = ui.window()] { window->move(window->pos() + mark - row); });

    // The second click arrives when the list is already gone and falls on the box below it. It
    // must be swallowed, or picking a tax code would also change the employee's residence status.
    ui.grid().doubleClick(fdsw);
    EXPECT_EQ(ui.title(), "Tax Data  --  " + ann.emp_name);
    EXPECT_EQ(stored(premploy, ann).emp_fedtax, "FDSW");
    EXPECT_FALSE(ui.isTicked("Non Resident Alien"));

    // A click of its own, after the double-click interval, ticks the box.
    ui.click("Non Resident Alien");
    // The Non Resident Alien box is stored in the field parttime.
    EXPECT_TRUE(stored(premploy, ann).parttime);
}

TEST_F(PayScreens, TaxDataCountsHoursAndGuardsDirectDeposit)
{
    const Prassign assignment = addAssignment(ann, addJobOrder(addClient("10001", "ACME FOODS")));
    // The hours 1, 2, 4 and 8 add up differently for every choice of lines, so a total shows
    // exactly which were counted. Since copyTo leaves the originals, the lines now exist in both
    // tables, and counting both would double the result.
    addPostedTime(assignment, 1);
    addPostedTime(assignment, 2, [](Postempt& line) { line.transcode = paycode::overtime; });
    addPostedTime(assignment, 4, [](Postempt& line) { line.number = "10002"; });
    addPostedTime(assignment, 8, [](Postempt& line) { line.wkenddate = today - 365; });
    db.from(postempt).copyTo(postback);
    const auto& openings = standIn(screens::dirdep);
    open(screens::paydata, who);

    ui.click("Calculate Hours Worked");
    // 1 + 4: overtime and the line from a year ago are left out.
    EXPECT_EQ(ui.text("H"), "5.00");
    ui.tick("OT");
    ui.click({"?", 5});
    ui.pick("ACME FOODS");
    ui.click("Calculate Hours Worked");
    // 1 + 2: overtime is now included, and the 4 hours of the other client are not.
    EXPECT_EQ(ui.text("H"), "3.00");

    ui.click({"Direct Deposit", 2});
    // The right is taken away while the screen is open, so it has to be tested on each click. The
    // count below stays at one because the second click opened nothing.
    revoke(Right::EmployeeDirectDeposit);
    ui.click({"Direct Deposit", 2});
    expectNoAccess();
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings[0].emp_number, ann.emp_number);
}

TEST_F(PayScreens, DeductionRegistersPrintAPageForEachCode)
{
    // Amounts in two deduction codes give two pages, one for each code, however many checks there
    // are.
    Check check{.snp_number = ann.emp_number,
                .snp_ename = ann.emp_name,
                .snp_wkend = weekEnding,
                .snp_ckdate = today,
                .qtrnum = "1",
                .snp_gross = 480,
                .snp_dedc = 120,
                .snp_dedx = 31.5_d};
    add(prsnapc, check);
    add(prsnapc, check, [](Check& other) { other.snp_ename = "BAKER, TOM", other.snp_check = "      1002"; });
    add(prsnpsht, check);

    run([&] { station.call(screens::dodedreport); });
    ui.click("Screen");
    EXPECT_EQ(printed.last().pages.size(), 2);
    // Two current checks with 31.50 each make 63.00. The quarter figure of 120.00 comes from the
    // single prsnpsht row; adding both current checks would make it 360.00.
    EXPECT_THAT(printed.last().line("Total HEALTH INSURANCE"), HasSubstr("63.00"));
    EXPECT_THAT(printed.last().text, HasSubstr("quarter to date 120.00"));
}

TEST_F(PayScreens, HealthCareCodesAreTickedInPlace)
{
    open(screens::dedtxth);
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("7", "8", "9", "X"));
    ui.grid().click(3, "HealthCare");
    ui.picture("dedtxth");
    // The tick is in the database right after the click, without a step to save it.
    EXPECT_TRUE(db.find(prdedtxt, &Prdedtxt::t_dedcode, "X")->hc);
}

TEST_F(PayScreens, TheVendorFileIsReportedWrittenOnlyWhenItIs)
{
    open(screens::dedvendor);
    ui.click("Gather Data");
    ui.close();
    // With no checks stored, gathering finds nothing and reports a problem. That failed attempt
    // must not count as gathered, so writing is still refused.
    EXPECT_EQ(ui.answer(), "There was a problem creating the data.");
    ui.click("Write File");
    EXPECT_EQ(ui.answer(), "You must \"Gather Data\" first.");

    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = today});
    ui.click("Gather Data");
    ui.close();
    EXPECT_THAT(ui.answer(), HasSubstr("succesfully"));
    ui.picture("dedvendor");

    const std::filesystem::path file = station.home.directory() / "prded_vendor_20260311.txt";
    // A folder with the output file's name keeps the file from being opened. The failure must be
    // reported with the path, and no message may claim that the file was written.
    makeFolder(file / "in the way");
    ui.click("Write File");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_THAT(ui.notice(), testing::StartsWith("Cannot open or create output file\n" + file.string() + ": "));

    // The folder has another folder inside, so it needs a recursive removal. The data gathered
    // earlier is still there, and writing works without gathering again.
    std::filesystem::remove_all(file);
    ui.click("Write File");
    EXPECT_EQ(ui.answer(), "File prded_vendor_20260311.txt has been written.");
    EXPECT_EQ(readFile(file).size(), 210);
}

TEST_F(PayScreens, TheContributionScheduleIsKeptAndPrinted)
{
    open(screens::ben_contr);
    ui.click("Add");
    ui.answer("OK");
    // Enter moves from one field to the next, so the keys fill the row in order. The printed line
    // must then hold 100.00 and 499.99 together.
    ui.keys("1{Enter}100{Enter}499.99{Enter}");
    ui.picture("ben_contr");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().line("499.99"), HasSubstr("100.00"));
}

} // namespace
} // namespace talvs::paycalc
