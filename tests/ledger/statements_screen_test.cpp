#include "ledger/ledger_test.h"
#include "ledger/tables.h"
#include "shell/screens/documents.h"

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

class StatementsScreenTest : public LedgerTest {
protected:
    void openStatements()
    {
        open(screens::plcalc);
        ASSERT_EQ(ui.title(), "Financial Statements and Functions");
    }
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
    void createData(Date cutoff, const char* answer = "OK")
    {
        ui.click("Create Data");
        EXPECT_EQ(ui.title(), "Please enter the End Date:");
        ui.type("Date", cutoff.text());
        ui.click("Done");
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
    EXPECT_EQ(income.line("Total Income"), "Total Income 1,025.00 500.00");
    EXPECT_EQ(income.line("Total Expenses"), "Total Expenses 1,483.00 40.00");
    EXPECT_EQ(income.line("5300"), "5300 OFFICE SUPPLIES 0.00 40.00 8.00");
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
    EXPECT_EQ(sheet.line("Total Liabilities and Equity"), "Total Liabilities and Equity 702.00");
    // Its debit balance: the withdrawal credits it; the side's total takes it off
    EXPECT_EQ(sheet.line("OWNER DRAWING"), "900 OWNER DRAWING -300.00");
    ui.picture("plcalc");
}

TEST_F(StatementsScreenTest, TheDatesAreKeptForTheNextWindow)
{
    openStatements();
    typeFebruary();
    ui.close();
    openStatements();
    EXPECT_EQ(ui.text("Current: From"), "02/01/2026");
    EXPECT_EQ(ui.text("Prior To"), "01/31/2026");
}

TEST_F(StatementsScreenTest, CancelKeepsTheJournalAndStillWritesTheBalances)
{
    workedMonth();
    openStatements();
    ui.type("Current: From", "02/01/2026");
    ui.click("Create Data"); // which leaves the current To box, so that the caution comes first
    EXPECT_EQ(ui.message().title, "Caution");
    ui.answer("OK");
    EXPECT_EQ(ui.title(), "Please enter the End Date:");
    ui.type("Date", february.cutoff.text());
    ui.click("Done");
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to recreate the General Journal");
    EXPECT_EQ(db.from(gj).count(), 0);
    EXPECT_EQ(db.find(gl, &Gl::glno, "120")->balance, 0);
    EXPECT_FALSE(db.find(gl, &Gl::glno, "9999").has_value());
}

TEST_F(StatementsScreenTest, CreateDataIsRefusedWhileAnotherWorkstationHasTheJournal)
{
    workedMonth();
    const Database other = db.asNewOwner();
    const Lock held = lockJournal(other);
    openStatements();
    ui.click("Create Data");
    EXPECT_EQ(ui.message().title, "error");
    EXPECT_EQ(ui.answer("OK"), "Must have exclusive use to the GJ when recreating data");
    EXPECT_EQ(db.from(gj).count(), 0);
}

TEST_F(StatementsScreenTest, TheChartsAndTheOtherScreensOpenByTheirKeys)
{
    const auto& charts = standIn(screens::talvcrht);
    openStatements();
    ui.click("Graph Income");
    ui.click("Graph Expenses");
    ASSERT_EQ(charts.size(), 2U);
    EXPECT_EQ(charts[0].chartFile, "COMPARITIVE INCOME.CHR");
    EXPECT_EQ(charts[1].chartFile, "COMPARITIVE EXPENSE.CHR");
    ui.click("General Ledger");
    EXPECT_EQ(ui.title(), "Edit GL Accounts");
    ui.close();
    ui.click("Create GJ Transaction");
    EXPECT_EQ(ui.title(), "General Journal Manual and Depreciation Transactions");
}

} // namespace
} // namespace talvs::ledger
