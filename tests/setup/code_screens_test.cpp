/*
 * Drives the screens that keep the code tables, such as deduction texts, comp codes, skills and
 * referrals, and checks both what the grid shows and what the table then holds. One test runs
 * through a list of screens, opening and printing each; the rest take up edit mode, adding and
 * erasing, duplicate keys, unfilled rows, searching and sorting. The tests that type into existing
 * rows switch on edit mode first.
 */
#include "data/code_tables.h"
#include "data/tax_tables.h"
#include "setup/setup_test.h"

namespace talvs::setup {
namespace {

class CodeScreens : public SetupTest {
protected:
    // For the screens whose Search takes typed text. On the skills and the referrals Search opens
    // a list, where the tests use ui.pick instead.
    void search(const std::string& typed)
    {
        ui.click("Search");
        ui.keys(typed + "{Enter}");
    }
    // Needs a current row: after a search without a match the grid's current row is -1.
    std::string highlighted(const Called& heading) { return ui.grid().cell(ui.grid().current(), heading); }
};

TEST_F(CodeScreens, EachOpensOnItsTableAndPrintsIt)
{
    add(addskill, {.sname = "Bilingual"});
    add(prcities, {.city = "Media"});
    add(arslsman, {.code = "JD", .name = "JANE DOE", .commision = 2.5_d});
    add(softskil, {.so_applica = "Typing"});
    add(refer, {.name = "Job Fair"});
    add(prloctab, {},
        [](Prloctab& row) { row.tax_code = "PHIL", row.tax_percnt = 3.75_d, row.locality = "PHILADELPHIA"; });

    struct Case {
        ScreenKey<> screen;
        const char* caption;
        const char* layout;
        const char* line;
        // Falls back to caption, which is already set because members are initialised in order, so
        // only the entries whose printed heading differs give a fifth value.
        const char* heading = caption;
    };
    const Case cases[] = {
        {screens::opskill, "Optional Skills", "jobskill", "Bilingual"},
        {screens::emplocat, "Employee Locations", "prcity", "Media"},
        {screens::arprcode, "Accounts Receivable and Payroll Codes", "arpr", "OPY OTHER PAY OTHER",
         "Accounts Receivables and Payroll Transaction Codes"},
        {screens::apcode, "Account Payable Codes", "arpr", "575 QTR RECONCILIATION QTR RECON",
         "Accounts Payable Transaction Codes"},
        {screens::bkcode, "Bank Transaction Codes", "arpr", "199 PAYROLL PAYROLL"},
        {screens::dedtxt, "Deduction Text", "dedtxt", "Y GARNISHMENT"},
        {screens::slcode, "Salesperson Codes", "salecode", "JD JANE DOE 2.5000"},
        {screens::wkcode, "Workers Compensation Codes", "wcde", "8292 WAREHOUSE 0.0000 0.0000"},
        {screens::skilcode, "Skill Code Table", "skcode", "CLER GENERAL CLERICAL 8810 CLERICAL OFFICE EMPLOYEES",
         "Skill Codes"},
        {screens::testing_skills, "Testing Skills", "prsoft", "Typing"},
        {screens::referrals, "Employee Referrals", "refer", "Job Fair"},
        {screens::tax_table, "Federal/State Tax Tables & FICA/MEDICARE %", "taxtab",
         "MDCR 0.00 9,999,999.99 200,000.00 1.4500 2.3500 200,000.0000"},
        {screens::local_tax_table, "Local Tax Tables & Employee Portion of Unemployment", "loctab",
         "PHIL 0.00 0.00 0.00 3.7500 PHILADELPHIA"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        open(each.screen);
        EXPECT_EQ(ui.title(), each.caption);
        ui.keys("{Ctrl+End}");
        ui.picture(each.screen.name);

        const auto& printout = preview("Print");
        EXPECT_EQ(printout.layout, each.layout);
        EXPECT_THAT(printout.text, HasSubstr(each.heading));
        // The line is looked up by the first three characters of the expected text, for instance
        // "Y G" for the garnishment row, and then compared whole. An entry's text must therefore
        // have at least three characters, and they must lead to its own line.
        EXPECT_EQ(printout.line(std::string(each.line, 3)), each.line);
        ui.close();
    }
}

TEST_F(CodeScreens, CellsCanBeTypedOnlyInEditMode)
{
    open(screens::wkcode);
    EXPECT_FALSE(ui.grid().isEditable(0, "Rate"));
    ui.click("Edit");
    EXPECT_EQ(ui.answer("Cancel"), "Place this form in edit mode?");
    EXPECT_FALSE(ui.grid().isEditable(0, "Rate"));

    agreeTo("Edit");
    ui.grid().type(0, "Rate", "-.0425"); // a rate takes no sign
    EXPECT_EQ(db.find(wkcodes, &Wkcodes::wccode, "8292")->wcrate, 0.0425_d);

    EXPECT_EQ(agreeTo("Edit"), "Place this form in Lookup mode?");
    EXPECT_FALSE(ui.grid().isEditable(0, "Rate"));
}

TEST_F(CodeScreens, ARowIsAddedFromTheKeyboardAndErased)
{
    open(screens::dedtxt);
    EXPECT_EQ(agreeTo("Add"), "Are your sure you want to add a record?");
    // Works without a click because Add has put the cursor in the new row's Code cell. The row is
    // in the table once the second Tab has left the text.
    ui.keys("N{Tab}UNIFORMS{Tab}");
    EXPECT_EQ(db.find(prdedtxt, &Prdedtxt::t_dedcode, "N").value().t_dedtext, "UNIFORMS");

    ui.click("Del");
    ui.answer("Cancel");
    EXPECT_TRUE(db.find(prdedtxt, &Prdedtxt::t_dedcode, "N"));
    EXPECT_EQ(agreeTo("Del"), "Are your sure you want to erase this record?");
    EXPECT_FALSE(db.find(prdedtxt, &Prdedtxt::t_dedcode, "N"));
}

TEST_F(CodeScreens, ADuplicateKeyIsRefusedEvenIfHiddenAndTheStoredKeyStays)
{
    add(prdedtxt, {.t_dedcode = "~", .t_dedtext = "HIDDEN"});
    const auto codes = valuesOf(prdedtxt, &Prdedtxt::t_dedcode);
    open(screens::dedtxt);
    agreeTo("Edit");

    ui.grid().type(0, "Code", "~");
    EXPECT_EQ(ui.message().title, "Change or Delete Code");
    EXPECT_EQ(ui.answer(), "Item is already in the system!");
    // Only the cell is blanked: leaving it with Tab, as below, keeps the stored code.
    EXPECT_EQ(ui.grid().cell(0, "Code"), "");
    EXPECT_EQ(ui.grid().currentColumn(), "Code");
    ui.keys("{Tab}");
    EXPECT_EQ(valuesOf(prdedtxt, &Prdedtxt::t_dedcode), codes);

    ui.grid().type(0, "Code", "a"); // not the same as "A"
    EXPECT_TRUE(db.find(prdedtxt, &Prdedtxt::t_dedcode, "a"));

    EXPECT_THAT(ui.grid().column("Text"), Not(testing::Contains("HIDDEN")));
    ui.click("Clr");
    EXPECT_THAT(ui.grid().column("Text"), testing::Contains("HIDDEN"));
}

TEST_F(CodeScreens, OpeningErasesUnfilledRowsButNotOneBeingFilledInElsewhere)
{
    // Only GONE, with a code and no name, is erased. A name without a code is enough to stay, and
    // BUSY, which has no name either, stays because it is locked.
    add(arslsman, {.code = "", .name = "NO CODE"});
    add(arslsman, {.code = "GONE"});
    // The lock has to be held in a variable until the screen has opened; otherwise BUSY would go
    // the way of GONE.
    const Lock elsewhere = db.lockRow(arslsman, add(arslsman, {.code = "BUSY"}).rowId);

    open(screens::slcode);
    EXPECT_THAT(valuesOf(arslsman, &Arslsman::code), ElementsAre("", "BUSY"));
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("BUSY", ""));
}

TEST_F(CodeScreens, SearchFindsAWholeCodeAndOtherwiseLeavesNoRowCurrent)
{
    open(screens::arprcode);
    search("ot");
    EXPECT_EQ(highlighted("Text"), "OVERTIME");

    // Part of a code, a leading blank and an empty text all fail to match, whereas the search
    // above shows that case does not matter.
    for (const char* unmatched : {"O", " OT", ""}) {
        search(unmatched);
        EXPECT_EQ(ui.grid().current(), -1) << unmatched;
        for (const char* button : {"Search", "Print", "Del", "Edit"})
            EXPECT_FALSE(ui.isEnabled(button)) << button;
        // Brings back a current row, which also enables Search again for the next pass.
        ui.keys("{Ctrl+PgDown}");
        EXPECT_EQ(ui.grid().current(), 0);
    }
}

TEST_F(CodeScreens, NamesAreFoundByAnyPartAndLocationsNeedARowToMoveOrSort)
{
    for (const char* city : {"Media", "West Chester"})
        add(prcities, {.city = city});
    open(screens::emplocat);
    search(" chest");
    EXPECT_EQ(highlighted("Locations"), "West Chester");

    search("nowhere");
    EXPECT_FALSE(ui.isEnabled("Next"));
    EXPECT_FALSE(ui.isEnabled("Sort"));
    ui.grid().click(0);
    EXPECT_TRUE(ui.isEnabled("Next"));
}

TEST_F(CodeScreens, ThePrintFollowsTheGridsOrder)
{
    open(screens::wkcode);
    ui.grid().clickHeader("Text");
    const std::string text = preview("Print").text;
    // By text CLERICAL (8810) precedes WAREHOUSE (8292). By code it would be the other way round,
    // so this order shows that the print follows the header click.
    EXPECT_LT(text.find("8810"), text.find("8292"));
}

TEST_F(CodeScreens, ASkillTakesItsCompCodeFromThePickerInEitherMode)
{
    add(wkcodes, {.wccode = "7219", .wctext = "TRUCKING", .wcrate = 0.0812_d});
    // Without a code it comes at the top of the grid, which is why the test addresses row 0.
    add(prskill, {.skill_text = "DRIVER"});
    open(screens::skilcode);
    EXPECT_THAT(ui.grid().row(0), ElementsAre("", "DRIVER", "", "", ""));

    ui.grid().rightClick(0, "WC Code");
    EXPECT_EQ(ui.title(), "Locate A Workers Comp Code");
    ui.pick("TRUCKING");
    ui.grid().rightClick(0, "WC Code");
    // Closing the list without a choice leaves the code picked before.
    ui.close();
    EXPECT_THAT(ui.grid().row(0), ElementsAre("", "DRIVER", "7219", "TRUCKING", "0.0812"));

    agreeTo("Edit");
    // Even in edit mode this column cannot be typed in; the code comes from the picker, and its
    // text and rate with it.
    EXPECT_FALSE(ui.grid().isEditable(0, "WC Code"));
    ui.grid().type(0, "Code", skill);
    EXPECT_EQ(ui.message().title, "Change or Delete Skill Code");
    ui.answer();
    // Typed straight away, without moving: after the message the cursor is still in the Code cell.
    ui.keys("DRV{Tab}");
    EXPECT_EQ(db.find(prskill, &Prskill::skill_code, "DRV").value().wccode, "7219");

    ui.click("Search");
    ui.pick("WAREHOUSE");
    EXPECT_EQ(highlighted("Code"), "WHSE");
    preview("Print");
    EXPECT_EQ(ui.grid().current(), 0);
}

TEST_F(CodeScreens, AddPutsTheCursorInTheFirstCellButOnTheSkillsLeavesTheGridAsItStands)
{
    // Both open on a table whose new row sorts first; the click puts the cursor in the second column of the second row.
    const struct {
        ScreenKey<> screen;
        const char* clicked;
        const char* column;
    } cases[] = {{screens::dedtxt, "Text", "Code"}, {screens::skilcode, "Skill Text", "Skill Text"}};
    for (const auto& [screen, clicked, column] : cases) {
        SCOPED_TRACE(clicked);
        open(screen);
        ui.grid().click(1, clicked);
        agreeTo("Add");
        EXPECT_EQ(ui.grid().current(), 0);
        // An empty cell shows that row 0 is the new row and not the old first one.
        EXPECT_EQ(ui.grid().cell(0, clicked), "");
        EXPECT_EQ(ui.grid().currentColumn(), column);
        EXPECT_FALSE(ui.grid().isOpen());
        EXPECT_TRUE(ui.grid().isEditable(0, clicked)) << "in edit mode";
        ui.picture(std::string(screen.name) + "_added");
        ui.close();
    }
}

TEST_F(CodeScreens, APlainListKeepsRepeatedAndEmptyRows)
{
    for (const char* name : {"Job Fair", "", "Radio"})
        add(refer, {.name = name});
    open(screens::referrals);
    agreeTo("Add");
    ui.keys("Job Fair{Tab}");
    // Unlike the deduction codes, this table takes a second Job Fair, and opening the screen has
    // not erased the empty row.
    EXPECT_THAT(valuesOf(refer, &Refer::name), ElementsAre("Job Fair", "", "Radio", "Job Fair"));

    ui.click("Search");
    EXPECT_EQ(ui.title(), "Locate A Record");
    ui.pick("Radio");
    EXPECT_EQ(highlighted("Referred By"), "Radio");
    ui.click("Search");
    ui.close();
    EXPECT_EQ(ui.grid().current(), 0);
}

} // namespace
} // namespace talvs::setup
