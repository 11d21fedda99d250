// The W2 windows, worked as a clerk works them.
#include "data/tax_tables.h"
#include "data/w2.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "quarterly/forms/screens.h"
#include "support/main_window.h"
#include "support/temp_folder.h"
#include "year_end_fixture.h"
#include "yearend/archive.h"
#include "yearend/federal_w2.h"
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
        quarterly::registerScreens(registry); // the local code prompts
        check(ann, {2026, 1, 9}, 400, [](Check& c) {
            c.emp_sttax = "PAX";
            c.emp_lctax = "PHIL";
            c.locwh = 15;
        });
        check(bob, {2026, 1, 9}, 300, [](Check& c) {
            c.emp_sttax = "PAX";
            c.emp_lctax = "PHIX";
            c.locwh = 11;
        });
        check(cal, {2026, 2, 6}, 200, [](Check& c) {
            c.emp_sttax = "NJX";
            c.snp_dedz = 10;
        });
    }

    void createData() { createW2Data(db, 2026, W2Source::History); }

    Premploy ann = person("111111111", [](Premploy& e) { e.emp_name = "ABLE, ANN"; });
    Premploy bob = person("222222222", [](Premploy& e) { e.emp_name = "BAKER, BOB"; });
    Premploy cal = person("333333333", [](Premploy& e) { e.emp_name = "CRANE, CAL"; });
};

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
    EXPECT_TRUE(printed.all().empty());

    createData();
    // Codes sharing their first four characters print together; the limit of the plain button is "0".
    ui.rightClick("Print Local YTD Report");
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
    EXPECT_THAT(ui.grid().column("Tax Code"), ElementsAre("", "PHIL", "PHIX"));
    EXPECT_FALSE(ui.grid().isEditable(0, "Tax Code"));
    ui.grid().type(1, "Wage Limit", "250");
    ui.picture("local_list");
    ui.click("OK");
    for (int code = 0; code < 3; ++code)
        ui.click("Screen");
    EXPECT_EQ(printed.all().size(), 3u);
    EXPECT_THAT(printed.all()[0].text, HasSubstr("CRANE, CAL"));
    EXPECT_THAT(printed.all()[1].line("ABLE, ANN"), HasSubstr("250.00"));

    ui.click("PA Local Mag Media");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("not available"));
}

TEST_F(W2Windows, TheStateChooserOffersNoStateAndAsksForOne)
{
    open(screens::yearend);
    ui.click("State Mag Media");
    EXPECT_EQ(ui.title(), "W2 MAGNETIC MEDIA");
    EXPECT_TRUE(ui.shows("*If your state is not listed,"));
    ui.picture("choose_mag_media_w2");
    ui.click("RUN");
    EXPECT_EQ(ui.message().title, "Select a State");
    EXPECT_EQ(ui.answer("OK"), "You Must Select a State");
    EXPECT_EQ(ui.title(), "W2 MAGNETIC MEDIA");
}

TEST_F(W2Windows, CreateW2DataFillsTheTotalsThatTheW2FormsPrint)
{
    open(screens::magw201fd);
    ui.type("Payment Year", "2026");
    ui.picture("magw201fd");
    ui.click("Create W2 Data");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("for 3 employees"));
    EXPECT_THAT(valuesOf(w2tot, &W2Total::emp_name), ElementsAre("ABLE, ANN", "BAKER, BOB", "CRANE, CAL"));

    ui.click("W2 Forms");
    EXPECT_EQ(ui.title(), "Year 2000 and prior W2s");
    ui.picture("year2000w2");
    // One W2 by number: the picker lists numbers first.
    ui.click("1 W2 #");
    EXPECT_EQ(ui.title(), "Locate An Employee");
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("111111111", "222222222", "333333333"));
    ui.grid().doubleClick(2);
    ui.click("Screen");
    const std::string form = printed.of("formw2").text;
    EXPECT_THAT(form, HasSubstr("CRANE, CAL"));
    EXPECT_THAT(form, Not(HasSubstr("ABLE, ANN")));
    EXPECT_THAT(form, HasSubstr("210.00")); // 220.00 gross less the 401(k) of 10.00

    ui.rightClick("All W2 Forms");
    ui.click("Screen");
    EXPECT_THAT(printed.of("listw2").text, HasSubstr("ABLE, ANN"));
    EXPECT_THAT(printed.of("listw2").text, HasSubstr("CRANE, CAL"));

    // The state report asks the state, its limit and rate; OK waits for both.
    ui.click("Print State YTD Report");
    EXPECT_EQ(ui.title(), "State Report Information");
    ui.type("2 - CHARACTER STATE ABBREVIATION:", "pa");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "0");
    EXPECT_FALSE(ui.isEnabled("OK"));
    ui.type("STATE UNEMPLOYMENT LIMIT:", "10000");
    ui.type("STATE UNEMPLOYMENT RATE:", "3.5");
    ui.picture("getstate");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_THAT(printed.of("ysta").text, HasSubstr("BAKER, BOB"));
    EXPECT_THAT(printed.of("ysta").text, Not(HasSubstr("CRANE, CAL")));

    ui.click("Print Federal YTD Report");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("Employees: 3"));
}

TEST_F(W2Windows, TheW2ButtonsSayWhenTheTotalsAreMissingAndTheScreenOpensWithoutAFicaRow)
{
    open(screens::year2000w2);
    ui.click("All W2 Forms");
    EXPECT_EQ(ui.message().title, "W2TOT File Not Found!!!");
    ui.answer("OK");
    ui.close();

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
    ui.type("ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:", "1234");
    ui.type("ENTER BEGINNING CONTROL NUMBER: ", "5000000");
    EXPECT_EQ(ui.text("ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:"), "000000001234");
    ui.picture("w2fed");
    ui.click("GENERATE W2 DISK");
    const std::vector<std::string> lines = w2reportLines(db);
    ASSERT_EQ(lines.size(), 9u + 3 * 3 + 2);
    EXPECT_EQ(lines[lines.size() - 2].substr(97, 12), "000000001234");
    EXPECT_EQ(lines[7].substr(62, 7), "5000000");

    ui.click("COPY THE FILE TO DISKETTE");
    ui.willChooseFile(driveA.path());
    EXPECT_EQ(ui.answer("OK"), "This will require 1 disk");
    EXPECT_EQ(ui.message().title, "Disk 1 Federal W2 Mag Media Diskette");
    ui.answer("OK");
    EXPECT_EQ(ui.message().title, "W2 -- Federal");
    EXPECT_EQ(ui.answer("OK"), "All finished - Thank you");
    EXPECT_EQ(readFile(driveA / "w2report").size(), lines.size() * 130);

    ui.click("PAPER  REPORT SUMMARY");
    ui.click("Screen");
    EXPECT_THAT(printed.of("W2ASCII").line("Employees"), HasSubstr("3"));

    ui.click("BROWSE REPORT");
    EXPECT_EQ(ui.grid().count(), static_cast<int>(lines.size()));
    ui.close();
    ui.click("EXIT");
}

TEST_F(W2Windows, TheFieldAndStatusPickers)
{
    EXPECT_EQ(w2FieldSet(1).size(), 16u);
    EXPECT_EQ(w2FieldSet(2).size(), 62u);
    EXPECT_EQ(w2FieldSet(3).size(), 74u);
    EXPECT_EQ(w2FieldSet(4).size(), 67u);
    EXPECT_TRUE(w2FieldSet(7).empty());
    const auto codesOf = [](int kind) {
        std::multiset<std::string> codes;
        for (const W2Field& entry : w2FieldSet(kind))
            codes.insert(upper(trimmedRight(entry.code)));
        return codes;
    };
    std::multiset<std::string> together;
    for (const int kind : {1, 2, 3, 4}) {
        const std::multiset<std::string> codes = codesOf(kind);
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size()) << kind;
        together.insert(codes.begin(), codes.end());
    }
    EXPECT_EQ(codesOf(99), together);
    EXPECT_EQ(w2FieldSet(99).size(), 219u);
    EXPECT_EQ(w2FieldSet(3)[12].code, "EqGRS ");
    EXPECT_EQ(w2FieldSet(3)[12 + 31 + 1].code, "eyqgross ");
    EXPECT_EQ(w2FieldSet(99)[157 + 8].caption, "Final QTR  Elig Unemploy Wages");

    std::string answer = "x";
    run([&] { answer = station.call(screens::locw2fld, {"EyGRS", 3}); });
    EXPECT_EQ(ui.title(), "Select A W2 Data Field");
    ui.close();
    EXPECT_EQ(answer, "EyGRS");
    run([&] { answer = station.call(screens::getw2cd); });
    EXPECT_EQ(ui.title(), "Select A Status");
    ui.picture("getw2cd");
    ui.close();
    EXPECT_EQ(answer, "  ");
    run([&] { answer = station.call(screens::getw2cd); });
    ui.click("1T");
    EXPECT_EQ(answer, "1T");
}

TEST_F(W2Windows, ThePickersListOneRowANameOrNumberAndTheCloseBoxGivesTheFirst)
{
    createData();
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
    EXPECT_EQ(picked, (Picked{"111111111", "ABLE, ANN"}));
    run([&] { picked = station.call(screens::locempw_number); });
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("111111111", "222222222", "333333333", "444444444"));
    ui.grid().doubleClick(3);
    EXPECT_EQ(picked, (Picked{"444444444", "ABLE, ANN"}));
}

TEST_F(W2Windows, TheFederalReportAsksTheRatesThatTheTaxTableLacks)
{
    createData();
    db.from(prtaxtab).where(col(&Prtaxtab::tax_code).in({Value("FICA"), Value("MDCR")})).remove();
    open(screens::year2000w2);
    EXPECT_EQ(ui.answer("OK"), "*** NO FICA TAX RECORD ***");
    ui.click("Print Federal YTD Report");
    EXPECT_TRUE(ui.shows("FICA Limit not Found, Enter FICA limit! i.e. 60600.99"));
    ui.type("Value", "1000");
    ui.click("GO");
    EXPECT_TRUE(ui.shows("FICA Rate not Found, Enter FICA rate! i.e. 6.2"));
    ui.type("Value", "6.2");
    ui.click("GO");
    EXPECT_TRUE(ui.shows("Medicare rate not Found, Enter Medicare rate ! i.e. 1.45"));
    ui.type("Value", "1.45");
    ui.click("GO");
    ui.click("Screen");
    EXPECT_THAT(printed.of("yfed").text, HasSubstr("FICA wage limit $1,000.00"));
}

TEST_F(W2Windows, TheYearlyScreenRefusesAnExistingYearFolder)
{
    const std::filesystem::path folder = yearFolder(db, "2025");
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
    revoke(Right::QuarterlyYearly);
    ui.menu({"Payroll", "Mag Media/W2's"});
    expectNoAccess();
}

} // namespace
} // namespace talvs::yearend
