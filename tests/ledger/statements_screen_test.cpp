/*
 * Drives the Financial Statements window through its captions and compares what it prints, stores
 * and refuses with figures worked out by hand. Register rows go into the database first, then the
 * window takes its dates, Create Data turns the rows into the journal, and the statement buttons
 * print from the result. That order matters, because the statements read what Create Data last
 * built. The refusal tests hold a lock from a second connection and check that the journal, or the
 * whole database, is as it was.
 */
#include "ledger/ledger_test.h"
#include "ledger/tables.h"
#include "shell/screens/documents.h"

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

class StatementsScreenTest : public LedgerTest {
protected:
    // The ASSERT leaves this helper only, not the calling test, so after a wrong title the test
    // still runs on and reports further failures.
    void openStatements()
    {
        open(screens::plcalc);
        ASSERT_EQ(ui.title(), "Financial Statements and Functions");
    }
    // Leaves the caution about changed dates already answered. A Create Data click that follows
    // therefore goes straight to the End Date prompt, which createData relies on.
    void typeFebruary()
    {
        ui.type("Prior: From", "01/01/2026");
        ui.type("Prior To", "01/31/2026");
        ui.type("Current: From", "02/01/2026");
        ui.type("Current To", "02/28/2026");
        EXPECT_EQ(ui.message().title, "Caution");
        EXPECT_EQ(ui.answer("OK"),
                  "You must \"Create Data\" before printing the Balance Sheet when changing this date!");
    }
    // Expects no message to be waiting when it is called. Closing the date prompt is what brings
    // up the journal question, and the answer decides whether the journal is rebuilt.
    void createData(Date cutoff, const char* answer = "OK")
    {
        ui.click("Create Data");
        EXPECT_EQ(ui.title(), "Please enter the End Date:");
        ui.type("Date", cutoff.text());
        ui.close();
        EXPECT_EQ(ui.message().title, "Create General Journal");
        EXPECT_EQ(ui.answer(answer), "Do you want to recreate the General Journal");
    }
};

TEST_F(StatementsScreenTest, CreateDataThenTheStatementsOfTheWorkedMonth)
{
    workedMonth();
    openStatements();
    typeFebruary();
    createData(february.cutoff);
    EXPECT_EQ(db.from(gj).count(), 33);
    EXPECT_EQ(db.find(gl, &Gl::glno, "120")->balance, 750);

    ui.click("Income Statement");
    ui.click("Screen");
    const PrintCapture::Printout& income = printed.of("incompare");
    EXPECT_THAT(income.text, HasSubstr("Current: February  1, 2026 TO February 28, 2026"));
    EXPECT_THAT(income.text, HasSubstr("Prior: January  1, 2026 TO January 31, 2026"));
    // The current period comes first, then the prior one: 1,025.00 is February's income and 500.00
    // January's.
    EXPECT_EQ(income.line("Total Income"), "Total Income 1,025.00 500.00");
    EXPECT_EQ(income.line("Total Expenses"), "Total Expenses 1,483.00 40.00");
    // The last figure is the account's share of the prior income: 40.00 / 500.00 = 8.00 percent.
    EXPECT_EQ(income.line("5300"), "5300 OFFICE SUPPLIES 0.00 40.00 8.00");
    // Income less expenses for either period: 1,025 - 1,483 = -458 and 500 - 40 = 460.
    EXPECT_EQ(income.line("-458.00"), "Current -458.00 Prior 460.00");
    EXPECT_EQ(income.line("prior income"), "Expenses as % of prior income 8.00");
    EXPECT_EQ(db.from(mergepl).count(), 20);
    ui.click("Income Statement"); // the share starts afresh on each statement
    ui.click("Screen");
    EXPECT_EQ(printed.of("incompare").line("prior income"), "Expenses as % of prior income 8.00");

    ui.click("Balance Sheet");
    ui.click("Screen");
    const PrintCapture::Printout& sheet = printed.of("inbalance");
    EXPECT_THAT(sheet.text, HasSubstr("Transactions To: February 28, 2026"));
    EXPECT_EQ(sheet.line("Total Assets"), "Total Assets 702.00");
    // The 1,000.00 paid in, January's 460.00, February's loss of 458.00 and the withdrawal of
    // 300.00: 1,000 + 460 - 458 - 300 = 702.
    EXPECT_EQ(sheet.line("Total Liabilities and Equity"), "Total Liabilities and Equity 702.00");
    // The withdrawal's 300.00, taken off the liabilities and equity by the row as by its class's total
    EXPECT_EQ(sheet.line("OWNER DRAWING"), "900 OWNER DRAWING -300.00");
    EXPECT_EQ(sheet.line("Total OWNER WITHDRAWN"), "Total OWNER WITHDRAWN -300.00");
    ui.picture("plcalc");
}

// The owner invests 1,000.00 by a "650" deposit on 4000 and draws 100.00 from the bank, by a "198" withdrawal on the
// drawing account 9000 or by a manual entry, debit 9000 and credit the bank's 7000. Worked by hand:
//   the deposit    debit 7000 1,000; debit 400 1,000 and credit 4000 1,000
//   by the "198"   debit 9000 100, credit 400 100, credit 7000 100
//   by the entry   debit 9000 100, credit 7000 100
//   closing        A = 1,000 - 100 = 900, L = P = R = 0; Q, the equity's and the drawing's credits less their
//                  debits: by the "198" 1,100 - 1,100 = 0, by the entry 1,000 - 1,100 = -100; so the "Owners Equity"
//                  line is 900 - 0 = 900, or 900 + 100 = 1,000
//   the sheet      7000 900; 400 by the "198" 100 + 900 - 1,000, by the entry 1,000 - 1,000, both 0 and so not
//                  printed; 4000 1,000; 9000 its debit balance of 100 taken off, -100; both sides 900
// Over the accounts of the sheet the debits are 1,000 + 1,000 + 100 = 2,100 by the "198", equal to its credits
// 1,000 + 100 + 100 + 900, and 2,100 by the entry, equal to 1,000 + 100 + 1,000.
TEST_F(StatementsScreenTest, AnOwnersDrawingByTheBankOrByAnEntryPrintsWhatItTakesOffTheEquity)
{
    // The fixture's checking account posts to ledger 100. It has to go first, so that account 1
    // posts to 7000 and the bank's lines land where the figures above expect them.
    db.from(cacct).remove();
    add(cacct, {.number = "1", .name = "OPERATING", .lednum = "7000", .ledname = "CHECKING ACCOUNT"});
    add(gl, {.glno = "7000", .name = "CHECKING ACCOUNT", .gltype = "ASSET", .classtype = "1000", .seq = "10"});
    add(gl, {.glno = "4000", .name = "CAPITAL", .gltype = "STOCKHOLDERS' EQUITY", .classtype = "4000", .seq = "30"});
    add(gl, {.glno = "9000", .name = "OWNER DRAWING", .gltype = "DRAWING", .classtype = "9000", .seq = "40"});
    bank("650", {2026, 2, 2}, "DEP1", "J OWNER", 1000, "4000", "CAPITAL");

    // One way of drawing the 100.00, with the amount expected on the "Owners Equity" line, the one
    // figure checked below that differs between the two.
    struct Way {
        const char* name;
        std::function<void()> draw;
        int ownersEquity;
    };
    const Way ways[] = {
        {"by the bank",
         [&] {
             bank("198", {2026, 2, 10}, "1002", "J OWNER", 100, "9000", "OWNER DRAWING");
         },
         900},
        {"by an entry",
         [&] {
             stored({2026, 2, 10}, {"9000", "OWNER DRAWING"}, {"7000", "CHECKING ACCOUNT"}, 100, "J");
         },
         1000},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Both kinds of drawing are cleared before the next is made, while the "650" deposit stays
        // for both passes. With the "198" row left in, the second pass would draw 200 instead of
        // 100.
        db.from(gjadj).remove();
        db.from(apsnpsht).where(&Apsnpsht::transcode, "198").remove();
        way.draw();
        openStatements();
        typeFebruary();
        createData(february.cutoff);
        ui.click("Balance Sheet");
        ui.click("Screen");
        const PrintCapture::Printout& sheet = printed.of("inbalance");
        EXPECT_EQ(sheet.line("CHECKING ACCOUNT"), "7000 CHECKING ACCOUNT 900.00");
        EXPECT_EQ(sheet.line("OWNER EQUITY"), "");
        // The account still has its row in mergegl, at 0, so the missing line on the sheet comes
        // from the zero balance and not from a missing account.
        EXPECT_EQ(db.find(mergegl, &Gl::glno, "400")->period1, 0);
        EXPECT_EQ(sheet.line("CAPITAL"), "4000 CAPITAL 1,000.00");
        EXPECT_EQ(sheet.line("Total EQUITY"), "Total EQUITY 1,000.00");
        EXPECT_EQ(sheet.line("OWNER DRAWING"), "9000 OWNER DRAWING -100.00");
        EXPECT_EQ(sheet.line("Total OWNER WITHDRAWN"), "Total OWNER WITHDRAWN -100.00");
        EXPECT_EQ(sheet.line("Total Assets"), "Total Assets 900.00");
        EXPECT_EQ(sheet.line("Total Liabilities and Equity"), "Total Liabilities and Equity 900.00");
        EXPECT_EQ(db.find(mergegl, &Gl::glno, "9000")->period1, 100) << "the chart keeps the debit balance";

        const std::vector<Gj> journal = db.from(gj).all();
        const auto closing = std::ranges::find(journal, "Owners Equity", &Gj::ctext);
        // Stops the test here if the closing line is missing, since the next check dereferences
        // the iterator.
        ASSERT_NE(closing, journal.end());
        EXPECT_EQ(closing->camount, way.ownersEquity);
        Decimal debits, credits;
        for (const Gj& line : journal) {
            // Income and expense accounts are left out, as their result reaches the sheet through
            // the closing lines. Drawing has to be counted: without its 100 the debits would be
            // 2,000 against credits of 2,100.
            const auto onTheSheet = [](const std::string& account) {
                const StatementSide side = statementSideOf(account);
                return side == StatementSide::Assets || side == StatementSide::LiabilitiesAndEquity ||
                       side == StatementSide::Drawing;
            };
            // The two sides are tested separately because a line can have just one of them on the
            // sheet. The "Owners Equity" line, for example, adds its 900 or 1,000 to the credits
            // alone.
            if (line.date <= february.cutoff && onTheSheet(line.dacct))
                debits += line.damount;
            if (line.date <= february.cutoff && onTheSheet(line.cacct))
                credits += line.camount;
        }
        EXPECT_EQ(debits, 2100);
        EXPECT_EQ(credits, 2100);
        // The next pass opens the window anew and types its dates again.
        ui.close();
    }
}

TEST_F(StatementsScreenTest, TheDatesAreKeptForTheNextWindow)
{
    openStatements();
    typeFebruary();
    ui.close();
    openStatements();
    // Nothing is typed into the second window, so these dates were carried over from the first.
    EXPECT_EQ(ui.text("Current: From"), "02/01/2026");
    EXPECT_EQ(ui.text("Prior To"), "01/31/2026");
}

TEST_F(StatementsScreenTest, CancelKeepsTheJournalAndStillWritesTheBalances)
{
    workedMonth();
    openStatements();
    // The createData helper does not fit here: it expects the End Date prompt right after the
    // click, and this click brings the caution first.
    ui.type("Current: From", "02/01/2026");
    ui.click("Create Data"); // which leaves the current To box, so that the caution comes first
    EXPECT_EQ(ui.message().title, "Caution");
    ui.answer("OK");
    EXPECT_EQ(ui.title(), "Please enter the End Date:");
    ui.type("Date", february.cutoff.text());
    ui.close();
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to recreate the General Journal");
    EXPECT_EQ(db.from(gj).count(), 0);
    // The registers hold the worked month, but with Cancel no journal is built from them, so the
    // account shows 0 and not the 750 it has after OK.
    EXPECT_EQ(db.find(gl, &Gl::glno, "120")->balance, 0);
    EXPECT_FALSE(db.find(gl, &Gl::glno, "9999").has_value());
}

TEST_F(StatementsScreenTest, CreateDataIsRefusedWhileAnotherWorkstationHasTheJournal)
{
    workedMonth();
    // The lock is taken under a different owner, so that the window meets it as another
    // workstation's.
    const Database other = db.asNewOwner();
    const Lock held = lockJournal(other);
    openStatements();
    // No date has been typed, so no caution comes first, and the error appears in place of the End
    // Date prompt.
    ui.click("Create Data");
    EXPECT_EQ(ui.message().title, "error");
    EXPECT_EQ(ui.answer("OK"), "Must have exclusive use to the GJ when recreating data");
    EXPECT_EQ(db.from(gj).count(), 0);
}

// A journal line that another workstation holds keeps Create Data out as the journal's lock does, before it asks
// anything, and nothing changes.
TEST_F(StatementsScreenTest, CreateDataIsRefusedWhileAnotherWorkstationHoldsAJournalLine)
{
    workedMonth();
    openStatements();
    typeFebruary();
    // A first, successful run is needed so that the journal has a line to hold.
    createData({2026, 2, 28});
    // Taken after that run, so the comparison at the end covers the journal and balances it wrote
    // as well as the registers.
    const std::string before = dump(db);
    const Database other = db.connect();
    const Lock held = other.lockRow(gj, db.from(gj).orderBy({rowId()}).first()->rowId);
    ui.click("Create Data");
    EXPECT_EQ(ui.message().title, "error");
    EXPECT_EQ(ui.answer("OK"), "Must have exclusive use to the GJ when recreating data");
    // The statements window is in front again, so the End Date prompt was not opened.
    EXPECT_EQ(ui.title(), "Financial Statements and Functions");
    EXPECT_EQ(dump(db), before);
}

TEST_F(StatementsScreenTest, TheChartsAndTheOtherScreensOpenByTheirKeys)
{
    // Set up before the clicks, and kept as a reference so that the openings recorded later can be
    // seen through it.
    const auto& charts = standIn(screens::talvcrht);
    openStatements();
    ui.click("Graph Income");
    ui.click("Graph Expenses");
    // Guards the two index accesses below, which also check that the charts were opened in the
    // order of the clicks.
    ASSERT_EQ(charts.size(), 2U);
    EXPECT_EQ(charts[0].chartFile, "COMPARITIVE INCOME.CHR");
    EXPECT_EQ(charts[1].chartFile, "COMPARITIVE EXPENSE.CHR");
    ui.click("General Ledger");
    EXPECT_EQ(ui.title(), "Edit GL Accounts");
    // Brings the statements window back to the front, where the next button is.
    ui.close();
    ui.click("Create GJ Transaction");
    EXPECT_EQ(ui.title(), "General Journal Manual and Depreciation Transactions");
}

} // namespace
} // namespace talvs::ledger
