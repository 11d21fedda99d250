/*
 * Opens the transaction editors, from their menu or directly, and checks that grid, printed page
 * and table agree. Rows are added to the tables first; the screens are then worked through the ui
 * object and the tables read back to see what was written. The tests also cover the limit to one
 * employee, the ledger picker and a row locked by a second connection. A grid opens in lookup
 * mode, so typing into a cell needs the Edit button and its confirmation first.
 */
#include "data/banking.h"
#include "data/deductions.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "maintenance_test.h"
#include "shell/screens/checkrun.h"

namespace talvs::maintenance {
namespace {

class TransactionEditors : public MaintenanceTest {
protected:
    // ASSERT_EQ returns from this function alone, so a caller goes on even when the menu did not
    // open.
    void openMenu()
    {
        ui.menu({"Maintenance", "Edit Misc Transactions"});
        ASSERT_EQ(ui.title(), "Edit Transaction Menu");
    }
    void card(const std::string& employee, const std::string& name, Decimal units, bool history = false)
    {
        // Both time card tables take the same record type, so one initializer fills either;
        // history decides which table gets the row.
        add(history ? postback : postempt, {}, [&](Postempt& line) {
            line.employee = employee, line.emplname = name, line.units = units, line.c_name = "ACME";
            line.transcode = "R", line.batchdate = weekEnding;
        });
    }
};

TEST_F(TransactionEditors, TheMenuOpensEachEditorOverItsTable)
{
    // The current and the history table get different names, because both editors have the same
    // caption and column count, and the first cell is what tells them apart.
    card("100000001", "BAKER, BO", Decimal(8));
    card("100000002", "ABLE, AL", Decimal(4), true);
    // The bank is left unset, which is why the first cell expected for the bank editor is empty.
    add(apsnpsht, {}, [&](Apsnpsht& row) { row.ckdate = today, row.amount = 12.50_d, row.name = "PAPER CO"; });
    add(aptrans, {}, [&](Aptrans& row) { row.number = "P1", row.c_name = "PAPER CO", row.transcode = "100"; });
    // The row for ZETA goes in before the one for ALPHA, yet ALPHA is expected on top, so the
    // editor cannot be showing rows in the order they were added.
    add(artrans, {}, [](Artrans& row) { row.number = "C2", row.c_name = "ZETA", row.invoicenbr = 9; });
    add(artrans, {}, [](Artrans& row) { row.number = "C1", row.c_name = "ALPHA", row.invoicenbr = 7; });
    add(deduback, {}, [](Deduback& row) {
        row.ded_empnum = "100000001", row.ded_name = "BAKER, BO", row.ded_code = "U", row.ckdate = "01/02/202609:00";
    });
    add(deduhist, {}, [](Deduback& row) { row.ded_empnum = "100000001", row.ded_name = "BAKER, BO"; });
    standIn(screens::payedit);

    revoke(Right::EditMiscTransactions);
    ui.menu({"Maintenance", "Edit Misc Transactions"});
    expectNoAccess();
    grant(Right::EditMiscTransactions);

    const struct {
        const char* button;
        const char* caption;
        const char* firstHeading;
        int columns;
        const char* firstCell;
    } editors[] = {
        {"Time Card Transaction", "Edit Time Card History", "Name", 18, "BAKER, BO"},
        {"Time Card History", "Edit Time Card History", "Name", 18, "ABLE, AL"},
        {"Bank Transaction", "Edit Bank Transactions", "Bank", 10, ""},
        {"Account Payable Transaction", "Edit AP Transactions", "Name", 11, "PAPER CO"},
        {"Account Receivable Transaction", "Edit AR Transactions", "Name", 15, "ALPHA"},
        {"Current Deduction List", "Edit Deductions", "Name", 7, "BAKER, BO"},
        {"Deduction History File", "Edit Deductions", "Name", 7, "BAKER, BO"},
    };
    // Each round opens the menu again, and the two closes at its end leave the editor and then the
    // menu. After the last round the main window must be in front.
    for (const auto& editor : editors) {
        openMenu();
        ui.picture("voidit");
        ui.click(editor.button);
        EXPECT_EQ(ui.title(), editor.caption) << editor.button;
        EXPECT_EQ(ui.grid().headings().front(), editor.firstHeading);
        EXPECT_EQ(ui.grid().headings().size(), static_cast<std::size_t>(editor.columns)) << editor.button;
        EXPECT_EQ(ui.grid().cell(0, editor.firstHeading), editor.firstCell) << editor.button;
        EXPECT_FALSE(ui.grid().isEditable(0, editor.firstHeading)) << "it opens in lookup mode";
        ui.close();
        ui.close();
    }
    EXPECT_EQ(ui.title(), "TALVS");
    openMenu();
    ui.click("Current Deduction List");
    EXPECT_EQ(ui.grid().cell(0, "Serial #"), "01/02/202609:00") << "the check's run stamp, not a date";
    ui.close();
    ui.click("Pay Check");
    ui.close();
}

TEST_F(TransactionEditors, TheTimecardEditorOfOneEmployeeSearchesSortsPrintsAndEdits)
{
    // The first and third card belong to the employee asked for; the second is there to be
    // filtered out.
    card("100000001", "BAKER, BO", Decimal(8), true);
    card("100000002", "ABLE, AL", Decimal(4), true);
    card("100000001", "BAKER, BO", Decimal(2), true);
    db.transaction([&] { savePayDates(db, {weekEnding, today}); });
    open(screens::timelist, {.history = true, .emp_number = "100000001"});
    ASSERT_EQ(ui.title(), "Edit Time Card History");
    EXPECT_THAT(ui.grid().column("Units"), ElementsAre("8.00", "2.00"));
    EXPECT_EQ(ui.tip("Print"), "Print report");
    ui.picture("timelist");

    // The cards first appear as they were added, 8.00 before 2.00. Clicking the heading sorts them
    // upward and makes the first row current.
    ui.grid().clickHeader("Units");
    EXPECT_THAT(ui.grid().column("Units"), ElementsAre("2.00", "8.00"));
    EXPECT_EQ(ui.grid().current(), 0);

    // Moves to the 8.00 row, so that the search for 2.00 has to move the current row back to 0 to
    // pass.
    ui.grid().click(1);
    ui.click("Search");
    EXPECT_EQ(ui.title(), "Find Time Card");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Company", "Name", "Batch", "Code", "Units"));
    ui.pick("2.00");
    EXPECT_EQ(ui.grid().current(), 0);

    ui.click("Print");
    ui.click("Printer");
    const auto& page = printed.of("oneprqual");
    EXPECT_THAT(page.text, HasSubstr(weekEnding.text()));
    // Two lines with 8 + 2 = 10.00 units: the report keeps to the employee shown. With the other
    // card it would be 3 lines and 14.00.
    EXPECT_EQ(page.line("Lines:"), "Lines: 2 10.00");
    EXPECT_LT(page.text.find("2.00"), page.text.find("8.00")) << "in the order chosen by the heading";

    ui.click("Edit");
    EXPECT_EQ(ui.answer("OK"), "Place this form in edit mode?");
    // After the sort, row 0 is the card with 2.00 units.
    ui.grid().type(0, "Units", "3");
    // The sum covers the whole table, the other employee's card included: 8 + 4 + 3 = 15.
    EXPECT_EQ(db.from(postback).sum(&Postempt::units), Decimal(15));
    ui.click("Del");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    // The table goes from three cards to two, while the grid, still limited to one employee, goes
    // from two to one.
    EXPECT_EQ(db.from(postback).count(), 2);
    EXPECT_EQ(ui.grid().count(), 1);

    // Clearing the filter removes the employee limit too.
    ui.click("&Clr");
    // These are the employee's remaining card and the other employee's, which the limit had hidden
    // until now.
    EXPECT_EQ(ui.grid().count(), 2);
}

// The employee number is compared whole, with trailing blanks ignored; a leading blank is part of it.
TEST_F(TransactionEditors, TheTimecardEditorOfOneEmployeeShowsThatNumberWhateverTrailsIt)
{
    // Each card has units of its own, so the Units column alone tells which cards are shown.
    card("100", "BAKER, BO", Decimal(8), true);
    card("1000", "ABLE, AL", Decimal(4), true);
    card("100", "BAKER, BO", Decimal(2), true);
    card(" 100", "CARR, CY", Decimal(1), true);
    // "10" is the beginning of two numbers but equal to none, so it shows nothing, and "100" must
    // not bring in "1000". A number of blanks alone sets no limit, and the cards of every employee
    // appear.
    const struct {
        std::string given;
        Texts units;
    } cases[] = {
        {"100", {"8.00", "2.00"}},
        {"100 ", {"8.00", "2.00"}},
        {"100   ", {"8.00", "2.00"}},
        {"1000", {"4.00"}},
        {"1000 ", {"4.00"}},
        {" 100", {"1.00"}},
        {"10", {}},
        {" ", {"8.00", "4.00", "2.00", "1.00"}},
    };
    for (const auto& shown : cases) {
        open(screens::timelist, {.history = true, .emp_number = shown.given});
        // The number is quoted in the failure message because the cases differ in blanks that
        // could not be seen otherwise.
        EXPECT_EQ(ui.grid().column("Units"), shown.units) << "\"" << shown.given << "\"";
        ui.close();
    }
}

TEST_F(TransactionEditors, TheLedgerPickerWritesTheChosenAccountAndItsNameEvenInLookupMode)
{
    add(gl, {}, [](Gl& row) { row.glno = "510", row.name = "OFFICE SUPPLIES"; });
    add(gl, {}, [](Gl& row) { row.glno = "820", row.name = "FEES EARNED"; });
    add(aptrans, {},
        [](Aptrans& row) { row.number = "P1", row.c_name = "PAPER CO", row.lednum = "599", row.ledname = "OLD NAME"; });
    openMenu();
    ui.click("Account Payable Transaction");
    // Edit is not clicked before this, so the picker is used while the grid is still in lookup
    // mode.
    ui.grid().rightClick(0, "Led#");
    EXPECT_EQ(ui.title(), "Find A GL Acct");
    // An empty list would pass this loop unnoticed, but picking 510 further down needs that row to
    // be there.
    for (const std::string& number : ui.grid().column("Number"))
        EXPECT_TRUE(accounts::expenses.contains(number)) << number << " is no expense account";
    ui.close();
    EXPECT_EQ(db.from(aptrans).first()->ledname, "OLD NAME") << "without a choice nothing changes";
    ui.grid().rightClick(0, "Led#");
    ui.pick("510");
    // The number and the name must change together, or the transaction would show one account's
    // number beside another's name.
    EXPECT_EQ(db.from(aptrans).first()->lednum, "510");
    EXPECT_EQ(db.from(aptrans).first()->ledname, "OFFICE SUPPLIES");
}

TEST_F(TransactionEditors, ARowHeldElsewhereIsRefusedAndNothingIsWritten)
{
    const Apsnpsht entry = add(apsnpsht, {}, [](Apsnpsht& row) { row.amount = Decimal(5), row.name = "PAPER CO"; });
    openMenu();
    ui.click("Bank Transaction");
    ui.click("Edit");
    ui.answer("OK");
    // The lock is taken on a second connection and after the switch to edit mode, so the refusals
    // below come from the held row and not from the mode. It stays in scope until the test ends.
    const Database other = db.connect();
    const Lock held = other.lockRow(apsnpsht, entry.rowId);
    ui.grid().type(0, "Amount", "7");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    EXPECT_EQ(ui.grid().cell(0, "Amount"), "7"); // for another try, or for Escape to drop
    // The refused 7 is still in the open cell, so Escape has to close the cell before Del is
    // clicked.
    ui.keys("{Escape}");
    EXPECT_FALSE(ui.grid().isOpen());
    ui.click("Del");
    // This agrees to the question whether to erase; the refusal follows as a second message.
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    EXPECT_EQ(stored(apsnpsht, entry).amount, Decimal(5));

    // Adding works while the lock is still held, because it covers one row and not the table. The
    // new row becomes current and can be edited at once, as the form is still in edit mode.
    ui.click("Add");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to add a record?");
    EXPECT_EQ(db.from(apsnpsht).count(), 2);
    EXPECT_TRUE(ui.grid().isEditable(ui.grid().current(), "Amount"));
}

} // namespace
} // namespace talvs::maintenance
