// The W2 windows, worked as a clerk works them.
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "quarterly/forms/screens.h"
#include "support/all_or_nothing.h"
#include "support/fica_prompts.h"
#include "support/main_window.h"
#include "support/positions.h"
#include "support/temp_folder.h"
#include "year_end_fixture.h"
#include "yearend/archive.h"
#include "yearend/federal_w2.h"
#include "yearend/tables.h"
#include "yearend/w2_fields.h"
#include "yearend/w2_totals.h"

namespace talvs::yearend {
namespace {

/// Three employees of 2026: ANN and BOB of Philadelphia in Pennsylvania, and CAL of New Jersey with no local code.
/// BOB has two neighbouring rows in the W2 data, as a directory with two W2 runs would.
class W2Windows : public YearEndTest {
protected:
    W2Windows()
    {
        // Without these screens the buttons that ask for a local code would have no prompt to
        // open.
        quarterly::registerScreens(registry); // the local code prompts
        check(ann, {2026, 1, 9}, 400, [](Check& c) {
            c.emp_sttax = "PAX";
            c.emp_lctax = "PHIL";
            c.locwh = 15;
        });
        check(bob, {2026, 1, 9}, 300, [](Check& c) {
            c.emp_sttax = "PAX";
            // PHIX differs from ANN's PHIL in the fourth character alone, which the tests of the
            // local reports depend on.
            c.emp_lctax = "PHIX";
            c.locwh = 11;
        });
        check(cal, {2026, 2, 6}, 200, [](Check& c) {
            c.emp_sttax = "NJX";
            c.snp_dedz = 10;
        });
    }

    // Left out of the constructor because several tests need to see the windows before the W2 data
    // exists.
    void createData() { createW2Data(db, 2026, W2Source::History); }

    // These initialisers run before the constructor's body, so the three employees exist by the
    // time their checks are made there.
    Premploy ann = person("111111111", [](Premploy& e) { e.emp_name = "ABLE, ANN"; });
    Premploy bob = person("222222222", [](Premploy& e) { e.emp_name = "BAKER, BOB"; });
    Premploy cal = person("333333333", [](Premploy& e) { e.emp_name = "CRANE, CAL"; });
};

// Works the local reports first without W2 data, then with it. The code is asked for before the
// data is missed, and a refused report prints nothing.
TEST_F(W2Windows, TheMagMediaScreenSaysWhenTheW2DataIsMissingAndPrintsALocalityOtherwise)
{
    open(screens::yearend);
    EXPECT_EQ(ui.title(), "Year End Processing");
    ui.picture("yearend");
    ui.click("Print Local YTD Report");
    ui.type("4 - CHARACTER LOCAL CODE:", "phil");
    ui.click("OK");
    const Message missing = ui.message();
    EXPECT_EQ(missing.title, "Table W2data2001 not found");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("You logged in to the wrong data path"));
    ui.click("Print All Local YTD Reports");
    EXPECT_EQ(ui.message().title, "Table W2data2001 not found");
    ui.answer("OK");
    EXPECT_TRUE(printed.all().empty());

    createData();
    // Codes sharing their first four characters print together; the limit of the plain button is "0".
    ui.rightClick("Print Local YTD Report");
    // The code is compared on four characters, so PHI finds neither PHIL nor PHIX and the report
    // comes out without ANN.
    ui.type("4 - CHARACTER LOCAL CODE:", "PHI");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yloc2001").text, Not(HasSubstr("ABLE, ANN")));
    ui.click("Print Local YTD Report");
    ui.type("4 - CHARACTER LOCAL CODE:", "PHIL");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yloc2001").text, HasSubstr("ABLE, ANN"));
    EXPECT_THAT(printed.of("yloc2001").text, Not(HasSubstr("BAKER, BOB")));

    // Every code, each with the limit typed in the grid: the blank code of CAL too.
    printed.clear();
    ui.click("Print All Local YTD Reports");
    // The codes are sorted with the blank one first, which fixes the order in which the reports
    // are printed.
    EXPECT_THAT(ui.grid().column("Tax Code"), ElementsAre("", "PHIL", "PHIX"));
    EXPECT_FALSE(ui.grid().isEditable(0, "Tax Code"));
    ui.grid().type(1, "Wage Limit", "250");
    ui.picture("local_list");
    EXPECT_FALSE(ui.has("OK")) << "the list stays until it is closed";
    ui.grid().click(2, "Wage Limit");
    // The cell is still being edited when the window closes. The 300.00 in the third report shows
    // that the typing was kept.
    ui.keys("300"); // typed, never left
    ui.close();
    // Each of the three reports asks for its own destination.
    for (int code = 0; code < 3; ++code)
        ui.click("Screen");
    EXPECT_EQ(printed.all().size(), 3u);
    EXPECT_THAT(printed.all()[0].text, HasSubstr("CRANE, CAL"));
    EXPECT_THAT(printed.all()[0].text, HasSubstr("Local Year-To-Date Report -- No Local Code"));
    EXPECT_THAT(printed.all()[1].line("ABLE, ANN"), HasSubstr("250.00"));
    EXPECT_THAT(printed.all()[2].text, HasSubstr("300.00"));

    ui.click("PA Local Mag Media");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("not available"));
}

TEST_F(W2Windows, TheStateChooserOpensWithNoStateChosenAndAsksForOne)
{
    // The list may hold further states, so the entries are checked for containing these two, not
    // for being equal to them.
    for (const char* state : {"CA", "NV"})
        db.insert(w2_mag_media, {.state = state});
    open(screens::yearend);
    ui.click("State Mag Media");
    EXPECT_EQ(ui.title(), "W2 MAGNETIC MEDIA");
    EXPECT_TRUE(ui.shows("*If your state is not listed,"));
    ui.picture("choose_mag_media_w2");
    EXPECT_THAT(ui.entries("State"), testing::IsSupersetOf({"CA", "NV"}));
    EXPECT_EQ(ui.text("State"), "");
    // Running with nothing chosen must bring the message and leave the chooser open.
    ui.click("RUN");
    EXPECT_EQ(ui.message().title, "Select a State");
    EXPECT_EQ(ui.answer("OK"), "You Must Select a State");
    EXPECT_EQ(ui.title(), "W2 MAGNETIC MEDIA");
}

// The source is proposed when the payment year changes, not whenever its box is left. Otherwise
// the clerk's own choice would be lost by passing through the box.
TEST_F(W2Windows, OnlyAnotherPaymentYearProposesItsChecksAgain)
{
    open(screens::magw201fd);
    ui.type("Payment Year", "2026");
    ASSERT_TRUE(ui.isTicked("This year's check history"));
    ui.choose("Checks Of The Year", "The year copy that the purge left");
    ui.click("Payment Year");
    ui.keys("{Tab}");
    ui.type("Payment Year", "2026");
    EXPECT_TRUE(ui.isTicked("The year copy that the purge left")) << "the clerk's choice stands";
    // Going to 2025 and back counts as a change both times, so the proposal for 2026 is made
    // afresh and replaces the choice.
    ui.type("Payment Year", "2025");
    ui.type("Payment Year", "2026");
    EXPECT_TRUE(ui.isTicked("This year's check history"));
}

// Follows the whole path from the checks to paper: create the totals, then print one form, the
// list, the state report and the federal report from them.
TEST_F(W2Windows, CreateW2DataFillsTheTotalsThatTheW2FormsPrint)
{
    open(screens::magw201fd);
    ui.type("Payment Year", "2026");
    ui.picture("magw201fd");
    ui.click("Create W2 Data");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("for 3 employees"));
    EXPECT_TRUE(ui.shows("The W2 totals hold 3 employees."));
    EXPECT_THAT(valuesOf(w2tot, &W2Total::emp_name), ElementsAre("ABLE, ANN", "BAKER, BOB", "CRANE, CAL"));

    ui.click("W2 Forms");
    EXPECT_EQ(ui.title(), "Year 2000 and prior W2s");
    ui.picture("year2000w2");
    // One W2 by number: the picker lists numbers first.
    ui.click("1 W2 #");
    EXPECT_EQ(ui.title(), "Locate An Employee");
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("111111111", "222222222", "333333333"));
    // Grid rows count from 0, so this is CAL.
    ui.grid().doubleClick(2);
    ui.click("Screen");
    const std::string form = printed.of("formw2").text;
    EXPECT_THAT(form, HasSubstr("CRANE, CAL"));
    EXPECT_THAT(form, Not(HasSubstr("ABLE, ANN")));
    EXPECT_THAT(form, HasSubstr("210.00")); // 220.00 gross less the 401(k) of 10.00

    // The right button prints the short list, listw2, where the left one prints the forms.
    ui.rightClick("All W2 Forms");
    ui.click("Screen");
    EXPECT_THAT(printed.of("listw2").text, HasSubstr("ABLE, ANN"));
    EXPECT_THAT(printed.of("listw2").text, HasSubstr("CRANE, CAL"));

    // The state report asks the state, its limit and rate; OK waits for both.
    ui.click("Print State YTD Report");
    EXPECT_EQ(ui.title(), "State Report Information");
    ui.type("2 - CHARACTER STATE ABBREVIATION:", "pa");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "0");
    // A limit of zero does not count as given, and the rate is still blank.
    EXPECT_FALSE(ui.isEnabled("OK"));
    ui.type("STATE UNEMPLOYMENT LIMIT:", "10000");
    ui.click("STATE UNEMPLOYMENT RATE:");
    ui.keys("3.5{Escape}");
    EXPECT_EQ(ui.title(), "State Report Information") << "only OK closes it, however the box is left";
    ui.picture("getstate");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.of("ysta").text, HasSubstr("BAKER, BOB"));
    // CAL's code begins with NJ, so the report for PA leaves him out.
    EXPECT_THAT(printed.of("ysta").text, Not(HasSubstr("CRANE, CAL")));

    ui.click("Print Federal YTD Report");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("Employees: 3"));
}

// Worked by hand: two checks of 100,000.00 gross, 250.00 of it non-taxable, each with 5,000.00 into the 401(k).
// Taxable wages 199,500.00. Box 1: less the 401(k), 189,500.00. Box 3: capped at the limit of 184,500.00. Box 4: the
// FICA withheld, 6,200.00 + 5,239.00 = 11,439.00. Box 5: the taxable wages, 199,500.00. Box 6: 2 x 1,446.38 =
// 2,892.76. Box 2: 2 x 20,000.00 and 150.00 of additional withholding. Box 12 D: 10,000.00. Box 13: the plan.
// Box 14: 80.00 of non-cash benefits. Box 17: 2 x 4,000.00 and 25.00 more.
TEST_F(W2Windows, TheW2OfAnEmployeeWithA401kOverTheFicaLimitIsTheOneWorkedByHand)
{
    // Her number and her name both sort after the other three, so she is row 3 in the picker by
    // name and in the one by number.
    const Premploy dee = person("444444444", [](Premploy& e) { e.emp_name = "DOE, DEE"; });
    for (const auto& [date, fica, dedf, benefit] : {std::tuple{Date(2026, 1, 9), 6200.00_d, 150.00_d, 80.00_d},
                                                    std::tuple{Date(2026, 2, 6), 5239.00_d, 0.00_d, 0.00_d}}) {
        check(dee, date, 60000, [&](Check& c) {
            c.emp_sttax = "PAX";
            c.snp_regpay = 100000;
            c.snp_gross = 100000;
            c.snp_nontax = 250;
            c.snp_dedz = 5000;
            c.snp_fica = fica;
            c.snp_locwh = 1446.38_d;
            c.snp_fedwh = 20000;
            c.snp_dedf = dedf;
            c.snp_statwh = 4000;
            // The 25.00 of extra state tax goes with the first check, known by its additional
            // withholding, giving 4,000 + 4,000 + 25 = 8,025 for the year.
            c.snp_deds = dedf == 0 ? Decimal() : 25.00_d;
            c.snp_benw = benefit;
        });
    }
    open(screens::magw201fd);
    ui.type("Payment Year", "2026");
    ui.click("Create W2 Data");
    ui.answer("OK");
    ui.click("W2 Forms");
    ui.click("1 W2 Name");
    ui.grid().doubleClick(3);
    ui.click("Screen");
    // line() gives the printed line that holds the text, so each check below covers the
    // neighbouring boxes as well.
    const PrintCapture::Printout& form = printed.of("formw2");
    EXPECT_THAT(form.text, Not(HasSubstr("CRANE, CAL")));
    EXPECT_EQ(form.line("444-44-4444"), "444-44-4444 189,500.00 40,150.00");                // boxes 1 and 2
    EXPECT_EQ(form.line("12-3456789"), "12-3456789 184,500.00 11,439.00");                  // 3 and 4
    EXPECT_EQ(form.line("NORTH SIDE STAFFING"), "NORTH SIDE STAFFING 199,500.00 2,892.76"); // 5 and 6
    EXPECT_EQ(form.line("10,000.00"), "10,000.00");                                         // 12 D
    EXPECT_EQ(form.line("SPRINGFIELD PA"), "SPRINGFIELD PA 19064 X 80.00");                 // 13 and 14
    EXPECT_EQ(form.line("PA 189,500.00"), "PA 189,500.00 8,025.00");                        // 15 to 17

    ui.rightClick("1 W2 #");
    ui.grid().doubleClick(3);
    ui.click("Screen");
    // The list must show the same figures as the form: federal, FICA and Medicare wages with their
    // taxes, then the 401(k) and the state tax.
    EXPECT_EQ(
        printed.of("listw2").line("DOE, DEE"),
        "DOE, DEE PA 189,500.00 40,150.00 184,500.00 11,439.00 199,500.00 2,892.76 0.00 10,000.00 8,025.00 0.00 X");

    // The 2W line holds social security wages only to 99,999.99: the file is refused, naming her and the field.
    ui.click("Create Federal W2 Disk");
    ui.click("GENERATE W2 DISK");
    const std::string refused = ui.answer("OK");
    EXPECT_THAT(refused, HasSubstr("DOE, DEE"));
    EXPECT_THAT(refused, HasSubstr("FICA wages"));
    // No file had been generated before, so a refused one must leave the table empty.
    EXPECT_TRUE(db.from(w2report).all().empty());
}

TEST_F(W2Windows, TheW2ButtonsSayWhenTheTotalsAreMissingAndTheScreenOpensWithoutAFicaRow)
{
    open(screens::year2000w2);
    ui.click("All W2 Forms");
    EXPECT_EQ(ui.message().title, "W2TOT File Not Found!!!");
    ui.answer("OK");
    ui.close();

    // The FICA row is looked for as the screen opens. Its absence gives a message, but the screen
    // stays open afterwards.
    db.from(prtaxtab).where(&Prtaxtab::tax_code, std::string("FICA")).remove();
    open(screens::year2000w2);
    EXPECT_EQ(ui.answer("OK"), "*** NO FICA TAX RECORD ***");
    EXPECT_EQ(ui.title(), "Year 2000 and prior W2s");
}

TEST_F(W2Windows, TheFederalFileScreenGeneratesCopiesAndBrowses)
{
    createData();
    TempFolder driveA;
    open(screens::w2fed);
    EXPECT_EQ(ui.title(), "Year-End Cycle - W2 Form To Disk File");
    EXPECT_EQ(ui.text("ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:"), "000000000000");
    // The amount is filled with zeros to its 12 places once the box is left, which is why it is
    // read after the next box has been typed into.
    ui.type("ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:", "1234");
    ui.type("ENTER BEGINNING CONTROL NUMBER: ", "5000000");
    EXPECT_EQ(ui.text("ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:"), "000000001234");
    ui.picture("w2fed");
    ui.click("GENERATE W2 DISK");
    const std::vector<std::string> lines = w2reportLines(db);
    ASSERT_EQ(lines.size(), 9u + 3 * 3 + 2);
    // The second line from the end is the 2T, and substr counts from 0, so 97 is position 98.
    EXPECT_EQ(lines[lines.size() - 2].substr(97, 12), "000000001234");
    // Index 7 is the first employee's 2W, and 62 is position 63, where the control number stands.
    EXPECT_EQ(lines[7].substr(62, 7), "5000000");

    ui.click("COPY THE FILE TO DISKETTE");
    // The choice of folder has to be prepared before the answer that brings up the chooser.
    ui.willChooseFile(driveA.path());
    EXPECT_EQ(ui.answer("OK"), "This will require 1 disk");
    EXPECT_EQ(ui.message().title, "Disk 1 Federal W2 Mag Media Diskette");
    ui.answer("OK");
    EXPECT_EQ(ui.message().title, "W2 -- Federal");
    EXPECT_EQ(ui.answer("OK"), "All finished - Thank you");
    // Each line takes 130 bytes on the diskette, two more than its 128 characters: 20 lines make
    // 2,600 bytes.
    EXPECT_EQ(readFile(driveA / "w2report").size(), lines.size() * 130);

    ui.click("PAPER  REPORT SUMMARY");
    ui.click("Screen");
    EXPECT_THAT(printed.of("W2ASCII").line("Employees"), HasSubstr("3"));

    ui.click("BROWSE REPORT");
    EXPECT_EQ(ui.grid().count(), static_cast<int>(lines.size()));
    EXPECT_TRUE(ui.grid().isFixedPitch(0, "Line")) << "the columns of the 128-character lines stand one under another";
    ui.picture("w2report");
    ui.close();
    ui.click("EXIT");

    // Box d of a W2 is the control number of the employee's 2W line.
    open(screens::year2000w2);
    ui.click("1 W2 #");
    ui.grid().doubleClick(0);
    ui.click("Screen");
    EXPECT_THAT(printed.of("formw2").text, HasSubstr("5000000"));
    // 5000001 is what the totals row stores, one above the number in the file, so the form must
    // print the lower one.
    EXPECT_THAT(printed.of("formw2").text, Not(HasSubstr("5000001")));
}

// The control number is a count from 1, and takes no sign.
TEST_F(W2Windows, TheBeginningControlNumberTakesNoSign)
{
    createData();
    open(screens::w2fed);
    // The sign is dropped as the number is entered; the digits stay.
    ui.type("ENTER BEGINNING CONTROL NUMBER: ", "-1000000");
    EXPECT_EQ(ui.text("ENTER BEGINNING CONTROL NUMBER: "), "1000000");
    ui.type("ENTER BEGINNING CONTROL NUMBER: ", "-5");
    EXPECT_EQ(ui.text("ENTER BEGINNING CONTROL NUMBER: "), "5");
    ui.click("GENERATE W2 DISK");
    const std::vector<std::string> lines = w2reportLines(db);
    ASSERT_EQ(lines.size(), 9u + 3 * 3 + 2);
    EXPECT_EQ(lines[7].substr(0, 2), "2W");
    // A short number is filled with zeros to seven places in the file.
    EXPECT_EQ(lines[7].substr(62, 7), "0000005");
    ui.click("EXIT");
}

// A line corrected in the browse window is written as the records are, one byte a character: an accent its plain
// letter, a letter outside the Basic Multilingual Plane a blank, and a line typed short filled to 128.
TEST_F(W2Windows, ALineCorrectedInTheBrowseWindowIsCopiedOneByteACharacter)
{
    createData();
    TempFolder driveA;
    open(screens::w2fed);
    ui.click("GENERATE W2 DISK");
    const std::vector<std::string> generated = w2reportLines(db);
    ASSERT_GE(generated.size(), 6u);
    // Keeps the two-character code, replaces the 25 characters after it and takes up the old line
    // again from the 28th, so the length stays at 128.
    const std::string corrected =
        left(generated[1], 2) + padded("M\u00DCNCHEN \U0001D54CLM", 25) + mid(generated[1], 27);
    ASSERT_EQ(length(corrected), 128);
    ui.click("BROWSE REPORT");
    // Rows 1 and 5 are the 2A and the 2E lines.
    ui.grid().type(1, "Line", corrected);
    ui.grid().type(5, "Line", "2E K\u00D6LN");
    ui.close();
    ui.click("COPY THE FILE TO DISKETTE");
    ui.willChooseFile(driveA.path());
    EXPECT_EQ(ui.answer("OK"), "This will require 1 disk");
    ui.answer("OK");
    EXPECT_EQ(ui.answer("OK"), "All finished - Thank you");
    ui.click("EXIT");

    const std::vector<std::string> records = recordsOf(readFile(driveA / "w2report"));
    ASSERT_EQ(records.size(), generated.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].size(), 128u) << "line " << i + 1;
    // The wide letter becomes one blank next to the blank already there, hence two before LM. The
    // text keeps its 25 places and nothing behind it moves.
    EXPECT_EQ(records[1], left(generated[1], 2) + padded("MUNCHEN  LM", 25) + mid(generated[1], 27));
    EXPECT_EQ(records[5], padded("2E KOLN", 128));
    // A line that was not edited must come out unchanged.
    EXPECT_EQ(records[0], generated[0]);
}

TEST_F(W2Windows, ACopyToDisketteThatFailsAtAnyStepLeavesLastYearsFileWholeAndSaysSo)
{
    createData();
    TempFolder driveA;
    // An older file with other contents, so that damage by a failed copy can be seen.
    writeFile(driveA / "w2report", "last year's file");
    open(screens::w2fed);
    ui.click("GENERATE W2 DISK");
    // The folder is asked for at the first copy and not again, so the choice is prepared once
    // although the copy is run several times.
    bool chosen = false;
    const auto copy = [&] {
        ui.click("COPY THE FILE TO DISKETTE");
        if (!std::exchange(chosen, true))
            ui.willChooseFile(driveA.path());
        EXPECT_EQ(ui.answer("OK"), "This will require 1 disk");
        ui.answer("OK");
        if (const std::string said = ui.answer("OK"); said != "All finished - Thank you") {
            EXPECT_THAT(said, HasSubstr("Diskette 1 could not be written."));
            // Turns the message on the screen into an exception, which is how the helper calling
            // this learns that the copy has failed.
            throw Refusal(said);
        }
    };
    // The count is fixed at 4, so a file step added to the copy, or taken from it, shows up here.
    EXPECT_EQ(failAtEveryFileStep(driveA.path(), copy), 4);
    // When nothing fails any more, the new file has replaced the old one completely.
    EXPECT_EQ(readFile(driveA / "w2report").size(), w2reportLines(db).size() * 130);
}

TEST_F(W2Windows, TheFileOf3550EmployeesTakesTwoDiskettesOf10800Lines)
{
    // 3550 employees in blocks of 41 need 87 blocks, since 86 hold 3526. That makes 9 + 10,650 +
    // 174 = 10,833 lines, 33 more than one diskette takes.
    const std::int64_t lines = 9 + 3 * 3550 + 2 * 87;
    // The rows are put in directly, each holding its own line number, so the text of a line tells
    // where the split fell.
    std::vector<Wsreport> rows;
    for (std::int64_t line = 0; line < lines; ++line)
        rows.push_back({.rfeild = paddedLeft(std::to_string(line + 1), 128)});
    db.insertAll(w2report, rows);
    TempFolder driveA;
    open(screens::w2fed);
    ui.click("COPY THE FILE TO DISKETTE");
    ui.willChooseFile(driveA.path());
    EXPECT_EQ(ui.answer("OK"), "This will require 2 disks");
    EXPECT_EQ(ui.message().title, "Disk 1 Federal W2 Mag Media Diskette");
    ui.answer("OK");
    EXPECT_EQ(ui.message().title, "Disk 2 Federal W2 Mag Media Diskette");
    ui.answer("OK");
    EXPECT_EQ(ui.answer("OK"), "All finished - Thank you");
    // With more than one diskette each gets a folder of its own, while a single one is written
    // straight into the chosen folder.
    const std::string first = readFile(driveA / "Disk 1" / "w2report");
    const std::string second = readFile(driveA / "Disk 2" / "w2report");
    EXPECT_EQ(first.size(), 10800u * 130);
    EXPECT_EQ(second.size(), 33u * 130);
    // The second diskette goes on with the very next line: none is lost or written twice at the
    // split.
    EXPECT_EQ(trimmed(second.substr(0, 128)), "10801");
}

TEST_F(W2Windows, TheFieldAndStatusPickers)
{
    EXPECT_EQ(w2FieldSet(1).size(), 16u);
    EXPECT_EQ(w2FieldSet(2).size(), 62u);
    EXPECT_EQ(w2FieldSet(3).size(), 74u);
    EXPECT_EQ(w2FieldSet(4).size(), 67u);
    EXPECT_TRUE(w2FieldSet(7).empty());
    // Codes are compared in capitals and without trailing blanks. A multiset keeps repeated codes,
    // so duplicates within a set can be counted.
    const auto codesOf = [](int kind) {
        std::multiset<std::string> codes;
        for (const W2Field& entry : w2FieldSet(kind))
            codes.insert(upper(trimmedRight(entry.code)));
        return codes;
    };
    std::multiset<std::string> together;
    for (const int kind : {1, 2, 3, 4}) {
        const std::multiset<std::string> codes = codesOf(kind);
        // Within one set no code may occur twice, while the same code may stand in several sets.
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size()) << kind;
        together.insert(codes.begin(), codes.end());
    }
    // Set 99 is the other four together: 16 + 62 + 74 + 67 = 219 fields.
    EXPECT_EQ(codesOf(99), together);
    EXPECT_EQ(w2FieldSet(99).size(), 219u);
    EXPECT_EQ(w2FieldSet(3)[12].code, "EqGRS ");
    EXPECT_EQ(w2FieldSet(3)[12 + 31 + 1].code, "eyqgross ");
    EXPECT_EQ(w2FieldSet(99)[157 + 8].caption, "Final QTR  Elig Unemploy Wages");

    // The field picker lists caption and code, starts on the code given, and answers with the row marked.
    std::string answer = "x";
    run([&] { answer = station.call(screens::locw2fld, {"EyGRS", 3}); });
    EXPECT_EQ(ui.title(), "Select A W2 Data Field");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Field", "Code"));
    EXPECT_THAT(ui.grid().row(12), ElementsAre("Employee QTR Total Gross", "EqGRS "));
    // The picker opens on the row of the code passed in, and closing it without a click gives that
    // code back.
    EXPECT_EQ(ui.grid().current(), 12 + 31);
    ui.picture("locw2fld");
    ui.close();
    EXPECT_EQ(answer, "EyGRS");
    run([&] { answer = station.call(screens::locw2fld, {"", 1}); });
    ui.grid().click(1);
    ui.close();
    EXPECT_EQ(answer, "PAYYEAR");
    run([&] { answer = station.call(screens::getw2cd); });
    EXPECT_EQ(ui.title(), "Select A Status");
    ui.picture("getw2cd");
    ui.close();
    // Closing the status window gives two blanks, which a caller can tell from a status; a status
    // button answers at once and needs no closing.
    EXPECT_EQ(answer, "  ");
    run([&] { answer = station.call(screens::getw2cd); });
    ui.click("1T");
    EXPECT_EQ(answer, "1T");
}

TEST_F(W2Windows, ThePickersListOneRowANameOrNumberAndTheCloseBoxGivesTheFirst)
{
    createData();
    // The same name under another number: the list by name shows ANN once, the list by number
    // shows both.
    add(w2tot, {}, [](W2Total& row) {
        row.snp_number = "444444444";
        row.emp_name = "ABLE, ANN"; // a namesake, reached by number only
    });
    Pick picked;
    run([&] { picked = station.call(screens::locempw); });
    EXPECT_EQ(ui.title(), "Locate An Employee");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ABLE, ANN", "BAKER, BOB", "CRANE, CAL"));
    ui.picture("locempw");
    ui.close();
    // The close box answers with the first row. The parentheses keep the comma inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(picked, (Picked{"111111111", "ABLE, ANN"}));
    run([&] { picked = station.call(screens::locempw_number); });
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("111111111", "222222222", "333333333", "444444444"));
    ui.grid().doubleClick(3);
    EXPECT_EQ(picked, (Picked{"444444444", "ABLE, ANN"}));
}

TEST_F(W2Windows, TheFederalReportAsksTheRatesThatTheTaxTableLacks)
{
    db.from(prtaxtab).where(col(&Prtaxtab::tax_code).in({Value("FICA"), Value("MDCR")})).remove();
    open(screens::year2000w2);
    EXPECT_EQ(ui.answer("OK"), "*** NO FICA TAX RECORD ***");
    // The order of the checks is tested here: missing totals are reported before any rate is asked
    // for.
    ui.click("Print Federal YTD Report"); // without W2 totals, nothing is asked
    EXPECT_EQ(ui.message().title, "W2TOT File Not Found!!!");
    ui.answer("OK");

    createData();
    ui.click("Print Federal YTD Report");
    // Limit, rate and Medicare rate are all asked for, since both tax rows are gone. The limit
    // typed here must reach the report's heading.
    answerMissingFicaFigures(ui, {.limit = "1000", .rate = "6.2", .medicare = "1.45"});
    ui.click("Screen");
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("FICA wage limit $1,000.00"));
}

TEST_F(W2Windows, ACompanysOwnFederalReportFindsTheAccumulatorsAtZero)
{
    createData();
    makeFolder(db.directory() / "Reports");
    // A yfed.toml in the Reports folder beside the company's data takes the place of the built-in
    // layout. The bar after mqtrnum makes its blank visible in the title.
    writeFile(db.directory() / "Reports" / "yfed.toml",
              "title = \"Our Own {m_qgross + m_adjygrs + m_rfica + m_pqadj} {mqtrnum}|\"\n"
              "columns = [[\"Employee\", \"emp_name\"]]\n");
    open(screens::year2000w2);
    ui.click("Print Federal YTD Report");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("Our Own 0.00  |"));
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("CRANE, CAL"));
}

TEST_F(W2Windows, TheYearlyScreenRefusesAnExistingYearFolder)
{
    const std::filesystem::path folder = yearFolder(db, "2025");
    // The folder exists but is empty. That is enough for the refusal, and the refused run must put
    // nothing into it.
    std::filesystem::create_directories(folder);
    open(screens::yearmenu);
    EXPECT_EQ(ui.title(), "Yearly Processing");
    ui.click("Yearly Initialization");
    ui.type("Year", "2025");
    ui.click("OK");
    EXPECT_EQ(ui.message().title, "Unable to Create Year End Data Directory");
    EXPECT_EQ(ui.answer("OK"), folder.string());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A Part's positions count characters: "M\u00DCNCHEN OBERSCHLEISSHE,BY" has its comma at the 23rd character and the
// 24th byte, and with a letter outside the Basic Multilingual Plane at the 26th; a ZIP's dash may be an en dash or a
// no-break space, of three bytes and of two.
TEST_F(W2Windows, TheFederalFileFindsTheCitysCommaAndTheZipsExtensionByCharacters)
{
    const std::string accented = "M\u00DCNCHEN OBERSCHLEISSHE", astral = "M\U0001D54CNCHEN OBERSCHLEISSHE";
    // Each row gives what is typed, the ZIP as the totals store it, and the city and extension as
    // the 1W shows them. A comma at the 23rd character ends the city; one at the 24th stays in,
    // and the field is cut at 25.
    const struct {
        std::string number, city, zip, stored, city1W, extension;
    } people[] = {
        {"444444441", accented + ",BY", "62701\u20131234", "627011234", "MUNCHEN OBERSCHLEISSHE", "-1234"},
        {"444444442", accented + "I,BY", "62701\u00A01234", "627011234", "MUNCHEN OBERSCHLEISSHEI,B", "-1234"},
        {"444444443", astral + ",BY", "12345\u20136789", "123456789", "M NCHEN OBERSCHLEISSHE", "-6789"},
        {"444444444", astral + "I,BY", "12345", "12345", "M NCHEN OBERSCHLEISSHEI,B", "     "},
    };
    for (const auto& p : people)
        check(person(p.number,
                     [&](Premploy& e) {
                         e.emp_city = p.city;
                         e.emp_zip = p.zip;
                     }),
              {2026, 1, 9}, 100);
    open(screens::magw201fd);
    ui.type("Payment Year", "2026");
    ui.click("Create W2 Data");
    ui.answer("OK");
    ui.close();
    for (const auto& p : people) {
        const auto row = db.find(w2tot, &W2Total::snp_number, p.number);
        ASSERT_TRUE(row) << p.number;
        // The totals keep the ZIP as digits alone, whichever dash or space was typed.
        EXPECT_EQ(row->emp_zip, p.stored) << p.number;
    }

    // Run anew for each company city, because the screen has to be opened and the file generated
    // after the change.
    const auto generated = [&] {
        open(screens::w2fed);
        ui.click("GENERATE W2 DISK");
        std::vector<std::string> lines = w2reportLines(db);
        ui.click("EXIT");
        return lines;
    };
    // The company's city, of 25 characters at most, with its comma at the 23rd and at the 24th, in 2A and 2E.
    const std::pair<std::string, std::string> companyCities[] = {
        {accented + ",BY", "MUNCHEN OBERSCHLEISSHE"},
        {accented + "I,B", "MUNCHEN OBERSCHLEISSHEI,B"},
        {astral + ",BY", "M NCHEN OBERSCHLEISSHE"},
        {astral + "I,B", "M NCHEN OBERSCHLEISSHEI,B"},
    };
    for (const auto& [stored, written] : companyCities) {
        changeCompany([&](Prclient& company) { company.clt_city = stored; });
        const std::vector<std::string> lines = generated();
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(at(lines[1], 3, 25), padded(written, 25)) << stored;
        EXPECT_EQ(at(lines[5], 3, 25), padded(written, 25)) << stored;
        for (const auto& p : people) {
            // Looks the employee up by number, as ANN, BOB and CAL are in the same file.
            const auto line = std::ranges::find_if(
                lines, [&](const std::string& l) { return at(l, 1, 2) == "1W" && at(l, 3, 9) == p.number; });
            ASSERT_NE(line, lines.end()) << p.number;
            EXPECT_EQ(at(*line, 79, 25), padded(p.city1W, 25)) << p.number;
            EXPECT_EQ(at(*line, 114, 5), p.extension) << p.number;
            // The first five digits of the stored ZIP; the rest was checked above as the
            // extension.
            EXPECT_EQ(at(*line, 119, 5), left(p.stored, 5)) << p.number;
        }
    }
}

// Tests the way in from the main window, which needs the shell's screens as well as those of the
// year end.
class W2Menu : public MainWindowTest {
protected:
    W2Menu()
        : MainWindowTest([](ScreenRegistry& registry) {
              registerShellScreens(registry);
              registerScreens(registry);
          })
    {
    }
};

TEST_F(W2Menu, MagMediaW2sOpensTheW2ScreenOnlyWithItsRight)
{
    ui.menu({"Payroll", "Mag Media/W2's"});
    EXPECT_EQ(ui.title(), "Year End Processing");
    EXPECT_TRUE(ui.has("Federal Mag Media/W2's"));
    ui.close();
    // The right is taken away while the program is running, so the menu has to look at it each
    // time and not just at the start.
    revoke(Right::QuarterlyYearly);
    ui.menu({"Payroll", "Mag Media/W2's"});
    expectNoAccess();
}

} // namespace
} // namespace talvs::yearend
