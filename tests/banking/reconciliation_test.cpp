#include "banking/reconciliation.h"
#include "banking/tables.h"
#include "banking_test.h"
#include "data/checks.h"

namespace talvs::banking {
namespace {

/// A month of FIRST CITY CHECKING: two deposits, two AP checks, a payroll of two paychecks, and a deposit after the
/// statement's ending date. The bank's statement shows the first deposit, the first AP check and the first paycheck.
class Reconciliation : public BankingTest {
protected:
    Reconciliation()
    {
        bankRow(first, "500", 2000, ending - 20);
        bankRow(first, "599", 1250.95_d, ending);
        bankRow(first, "", 250, ending - 15, [](Apsnpsht& row) { row.cknumber = "1001"; });
        bankRow(first, "", 410.37_d, ending - 10, [](Apsnpsht& row) { row.cknumber = "1002"; });
        bankRow(first, "199", 275.52_d, ending - 12, [](Apsnpsht& row) { row.name = "Temps Payroll"; });
        bankRow(first, "500", 77.77_d, ending + 1);
        paycheck("5001", 180.40_d, first);
        paycheck("5002", 95.12_d, first);
        paycheck("5001", 180.40_d, savings); // the same number and pay on another account
    }

    void paycheck(const char* number, Decimal net, const Cacct& account)
    {
        add(prsnpsht, {}, [&](Check& check) {
            check.snp_check = number;
            check.snp_ckdate = ending - 12;
            check.snp_net = net;
            check.snp_ename = "SMITH, JOHN";
            check.bank_acct = account.number;
        });
    }

    static void tick(std::vector<ReconItem>& items, const char* number, Decimal amount)
    {
        for (ReconItem& item : items)
            if (trimmed(item.check_no) == number && item.amount == amount)
                item.ok = true;
    }

    const Date ending = today - 1;
};

TEST_F(Reconciliation, AStatementThatAgreesWithTheBooksLeavesNoDifferenceAndPostingClearsItsItems)
{
    stampRows(db);
    ReconLists lists = gatherItems(db, first.number, ending);
    ASSERT_EQ(lists.deposits.size(), 2u); // not the one after the ending date
    ASSERT_EQ(lists.checks.size(), 4u);   // the payroll row stands aside for its paychecks
    tick(lists.deposits, "", 2000);
    tick(lists.checks, "1001", 250);
    tick(lists.checks, "5001", 180.40_d);

    const Decimal book = 2315.06_d; // 2,000.00 + 1,250.95 - 250.00 - 410.37 - 275.52
    ReconFigures figures = figuresOf(lists, book - 1250.95_d + 505.49_d, book, 0, 0);
    EXPECT_EQ(figures.outstandingDeposits, 1250.95_d);
    EXPECT_EQ(figures.outstandingChecks, 505.49_d); // 410.37 + 95.12
    EXPECT_EQ(figures.clearedChecks, 430.40_d);
    EXPECT_EQ(figures.difference(), 0);

    // The statement took a service charge of 12.50 and paid 3.21 interest.
    figures = figuresOf(lists, 1560.31_d, book, 3.21_d, 12.50_d);
    EXPECT_EQ(figures.adjustedBank(), 2305.77_d);
    EXPECT_EQ(figures.adjustedBook(), 2305.77_d);
    EXPECT_EQ(figures.difference(), 0);

    postReconciliation(db, lists,
                       {.account = first.number,
                        .ending = ending,
                        .interest = 3.21_d,
                        .service = 12.50_d,
                        .interestAccount = {"810", "BANK INTEREST"},
                        .serviceAccount = {"530", "BANK FEES"}},
                       today);
    const ReconLists again = gatherItems(db, first.number, ending);
    EXPECT_EQ(again.deposits.size(), 1u);
    EXPECT_EQ(again.checks.size(), 2u);
    for (const char* code : {"210", "310"}) {
        const Apsnpsht row = db.from(apsnpsht).where(&Apsnpsht::transcode, std::string(code)).first().value();
        EXPECT_TRUE(row.cleared);
        EXPECT_EQ(row.clrdate, today);
        EXPECT_EQ(row.ckdate, ending);
        EXPECT_EQ(row.cknumber, "RECON");
        EXPECT_EQ(row.comment, "Added From Reconciliation");
    }
    EXPECT_EQ(bankBalance(db, first.number), book + 77.77_d + 3.21_d - 12.50_d);
    // Only the reconciled account's paycheck cleared.
    EXPECT_EQ(db.from(prsnpsht).where(&Check::cleared, true).count(), 1);
    EXPECT_EQ(db.from(prsnpsht).where(&Check::cleared, true).first()->bank_acct, first.number);
}

/// Twin rows, alike in date, amount and number, are cleared one for each ticked item.
TEST_F(Reconciliation, EachTickedItemClearsOneOfItsTwins)
{
    for (int twin = 0; twin < 3; ++twin)
        bankRow(first, "", 60, ending - 5, [](Apsnpsht& row) { row.cknumber = "1003"; });
    for (const int ticked : {2, 1}) {
        SCOPED_TRACE(ticked);
        ReconLists lists = gatherItems(db, first.number, ending);
        int left = ticked;
        for (ReconItem& item : lists.checks)
            if (trimmed(item.check_no) == "1003" && left > 0) {
                item.ok = true;
                --left;
            }
        postReconciliation(db, lists, {.account = first.number, .ending = ending}, today);
    }
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::cknumber, "1003").where(&Apsnpsht::cleared, true).count(), 3);
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::cleared, true).count(), 3) << "and nothing else";
}

TEST_F(Reconciliation, ACreatedRowNeedsItsLedgerAccountAndNoneIsWrittenWithout)
{
    ReconLists lists = gatherItems(db, first.number, ending);
    tick(lists.checks, "1001", 250);
    EXPECT_THROW(postReconciliation(db, lists, {.account = first.number, .ending = ending, .interest = 3.21_d}, today),
                 Refusal);
    EXPECT_FALSE(db.from(apsnpsht).where(&Apsnpsht::cleared, true).exists());
}

TEST_F(Reconciliation, OpeningStampsOnlyTheRowsWhoseNumberDiffers)
{
    stampRows(db);
    for (const Apsnpsht& row : db.from(apsnpsht).all())
        EXPECT_EQ(row.r, row.rowId);
    const Apsnpsht added = bankRow(first, "500", 1, ending);
    EXPECT_EQ(db.reread(apsnpsht, added.rowId)->r, 0);
    stampRows(db);
    EXPECT_EQ(db.reread(apsnpsht, added.rowId)->r, added.rowId);
}

} // namespace
} // namespace talvs::banking

namespace talvs::banking {
namespace {

TEST_F(Reconciliation, TheScreenComparesBankAndBooksAndPostsTheTickedItems)
{
    open(screens::cktrans, first.number);
    ui.click("Recon");
    ui.click("A day earlier");
    ui.close();
    EXPECT_EQ(ui.title(), "Bank Reconciliation (Ending Date:" + ending.text() + ")");
    EXPECT_EQ(ui.text("TALVS Balance"), "2,315.06");
    ui.grid("Deposits/Credits").click(ui.grid("Deposits/Credits").rowOf("2,000.00"), "Ok");
    ui.grid("Checks/Debits").click(ui.grid("Checks/Debits").rowOf("1001"), "Ok");
    ui.grid("Checks/Debits").click(ui.grid("Checks/Debits").rowOf("180.40"), "Ok");
    EXPECT_EQ(ui.text("Deposits Outstanding"), "1,250.95");
    EXPECT_EQ(ui.text("Checks Outstanding"), "505.49");
    ui.type("Statement Balance", "1560.31");
    ui.type("Service Charge", "12.50");
    ui.type("Interest Earned", "3.21");
    const std::string screen = ui.title();
    ui.click("Summary");
    EXPECT_EQ(ui.title(), "Summary (Ending Date:" + ending.text() + ")");
    EXPECT_EQ(ui.text("Adjusted Bank Balance"), "2,305.77");
    EXPECT_EQ(ui.text("Difference"), "0.00");
    ui.picture("qreconcile_summary");
    ui.click("Print the summary");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("Difference"));
    // The summary follows what is typed on the screen, and a right click on "Summary" puts it away.
    ui.toWindow(screen);
    ui.picture("qreconcile");
    ui.type("Statement Balance", "1560.30");
    ui.click("Summary");
    EXPECT_EQ(ui.text("Difference"), "-0.01");
    ui.toWindow(screen);
    ui.type("Statement Balance", "1560.31");
    ui.rightClick("Summary");
    EXPECT_EQ(ui.titles().size(), 2u); // the register view and the screen
    ui.tick("Not Cleared");
    EXPECT_EQ(ui.grid("Checks/Debits").count(), 2);
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "430.40"); // over every row
    ui.click("Checks Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, testing::Not(HasSubstr("1001")));

    ui.click("Save");
    ui.answer("OK");
    ui.tick("Not Cleared", false);
    ui.grid("Checks/Debits").click(ui.grid("Checks/Debits").rowOf("1001"), "Ok");
    ui.type("Statement Balance", "1");
    ui.click("Restore");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Statement Balance"), "1,560.31");
    EXPECT_EQ(ui.grid("Checks/Debits").count(), 4); // every row was saved, ticked ones too
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "430.40");
    EXPECT_EQ(db.from(recitem).count(), 6);

    ui.click("Post Cleared and Exit");
    EXPECT_EQ(ui.answer(), "Pick the income account of the interest earned first.");
    ui.rightClick("Service Charge Acct");
    ui.pick("BANK FEES");
    ui.rightClick("Interest Earned Acct");
    ui.pick("BANK INTEREST");
    ui.click("Summary");
    ui.toWindow(screen);
    ui.click("Post Cleared and Exit");
    EXPECT_EQ(ui.title(), "Bank Transactions");
    EXPECT_EQ(ui.titles().size(), 1u); // the summary went with the screen
    // The register shows what the posting did: the charge and the interest on the books of 2,315.06 and the later
    // deposit of 77.77, less 12.50 and plus 3.21.
    EXPECT_THAT(ui.grid().column("Acct/Desc"), testing::IsSupersetOf({"BANK FEES", "BANK INTEREST"}));
    EXPECT_EQ(ui.text("Acct Balance"), "2,383.54");
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::cleared, true).count(), 4); // two ticked, 210 and 310
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::transcode, "310").first()->lednum, "530");
    EXPECT_FALSE(db.from(recitem).exists()); // the saved work goes with the posting
    EXPECT_FALSE(db.from(recmemo).exists());
}

} // namespace
} // namespace talvs::banking

namespace talvs::banking {
namespace {

TEST_F(Reconciliation, ARangeTicksTheChecksWhoseNumberLiesInIt)
{
    bankRow(first, "310", 4, ending, [](Apsnpsht& row) { row.cknumber = "RECON"; });
    bankRow(first, "", 15, ending, [](Apsnpsht& row) { row.cknumber = "0001500"; });
    open(screens::qreconcile, {first.number, ending, 0});
    ui.grid("Checks/Debits").clickHeader("Check No"); // by the numbers' values
    EXPECT_THAT(ui.grid("Checks/Debits").column("Check No"),
                ElementsAre("RECON", "1001", "1002", "0001500", "5001", "5002"));
    EXPECT_EQ(ui.grid("Checks/Debits").current(), 0);
    ui.click("Clear Range");
    ui.type("Start Check #", "1000");
    ui.rightClick("End Check #");
    ui.grid().click(ui.grid().rowOf("5001"));
    ui.close();
    EXPECT_EQ(ui.text("End Check #"), "5001");
    ui.click("Continue");
    EXPECT_EQ(ui.message().title, "From Check 1000 -- To Check 5001");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "855.77"); // 1001, 1002, 1500 and 5001; not RECON

    ui.rightClick("Clear Range");
    ui.type("Start Check #", "1002");
    ui.type("End Check #", "1500");
    ui.click("Continue");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "430.40"); // 1001 and 5001

    // A negative number is refused in either box, and the cursor stays in it.
    ui.click("Clear Range");
    for (const char* box : {"Start Check #", "End Check #"}) {
        ui.type(box, "-5");
        EXPECT_EQ(ui.message().text, "");
        EXPECT_EQ(ui.focused(), box);
        ui.keys("{Ctrl+A}5001{Tab}");
    }
    ui.click("Continue");
    EXPECT_EQ(ui.message().title, "From Check 5001 -- To Check 5001");
    ui.answer("Cancel");
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "430.40");
}

// The range's close box and Escape end it as Continue does, with the end number that is being typed.
TEST_F(Reconciliation, EscapeInTheRangeKeepsTheEndBeingTyped)
{
    open(screens::qreconcile, {first.number, ending, 0});
    ui.click("Clear Range");
    ui.type("Start Check #", "1001");
    ui.click("End Check #");
    ui.keys("{Ctrl+A}1002{Escape}");
    EXPECT_EQ(ui.message().title, "From Check 1001 -- To Check 1002");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "660.37");
}

TEST_F(Reconciliation, ARightClickOnAHeadingFindsTheFirstRowWithTheTypedValue)
{
    bankRow(first, "", 15, ending, [](Apsnpsht& row) { row.cknumber = "0001500"; });
    open(screens::qreconcile, {first.number, ending, 0});
    GridDriver checks = ui.grid("Checks/Debits");
    const auto findIn = [&](const char* heading, const std::string& typed) {
        checks.rightClickHeader(heading);
        ui.keys(typed + "{Enter}");
        return checks.current() < 0 ? std::string("none") : checks.cell(checks.current(), "Check No");
    };
    EXPECT_EQ(findIn("Check No", "1500"), "0001500"); // by its value
    EXPECT_EQ(findIn("Amount", "95.12"), "5002");
    EXPECT_EQ(findIn("Date", (ending - 10).text()), "1002");
    EXPECT_EQ(findIn("Payee", "smith, john"), "5001"); // in upper case, the first in the list's order
    EXPECT_EQ(findIn("Amount", "1.23"), "none");
    EXPECT_EQ(findIn("Code", ""), "1001"); // an AP check's code is blank
}

} // namespace
} // namespace talvs::banking

namespace talvs::banking {
namespace {

/// While "Not Cleared" is ticked, the checks list shows only the unticked checks, however a check comes to be ticked.
class NotClearedView : public Reconciliation {
protected:
    NotClearedView()
    {
        bankRow(first, "", 40, ending - 3, [](Apsnpsht& row) { row.cknumber = "101"; });
        bankRow(first, "", 60, ending - 2, [](Apsnpsht& row) { row.cknumber = "102"; });
        open(screens::qreconcile, {first.number, ending, 0});
        ui.tick("Not Cleared");
    }

    void range(bool ticks, const char* start, const char* end)
    {
        ticks ? ui.click("Clear Range") : ui.rightClick("Clear Range");
        ui.type("Start Check #", start);
        ui.type("End Check #", end);
        ui.click("Continue");
        ui.answer("OK");
    }

    Texts totals()
    {
        return {ui.text("Checks Marked Cleared"), ui.text("Checks Outstanding"), ui.text("Total checks")};
    }

    bool isCleared(const char* number)
    {
        return db.from(apsnpsht).where(&Apsnpsht::cknumber, std::string(number)).first().value().cleared;
    }
};

TEST_F(NotClearedView, ACheckTickedByHandLeavesTheListAndARightClickRangeLeavesItTicked)
{
    GridDriver checks = ui.grid("Checks/Debits");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("1001", "1002", "101", "102", "5001", "5002"));
    checks.click(checks.rowOf("101"), "Ok");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("1001", "1002", "102", "5001", "5002"));
    // The check that took its place is current, and the space bar ticks it away in turn.
    EXPECT_EQ(checks.cell(checks.current(), "Check No"), "102");
    ui.keys("{Space}");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("1001", "1002", "5001", "5002"));
    EXPECT_EQ(checks.cell(checks.current(), "Check No"), "5001");
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "100.00");
    ui.picture("qreconcile_not_cleared");

    range(false, "100", "200"); // the list shows neither 101 nor 102, so neither is unticked
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "100.00");
    ui.tick("Not Cleared", false);
    EXPECT_EQ(checks.count(), 6);
    EXPECT_EQ(checks.cell(checks.rowOf("101"), "Ok"), "Yes");
    EXPECT_EQ(checks.cell(checks.rowOf("102"), "Ok"), "Yes");

    ui.click("Post Cleared and Exit");
    EXPECT_TRUE(isCleared("101"));
    EXPECT_TRUE(isCleared("102"));
    EXPECT_FALSE(isCleared("1001"));
}

TEST_F(NotClearedView, ARangeTicksChecksOutOfTheListWithoutChangingTheTotals)
{
    GridDriver checks = ui.grid("Checks/Debits");
    range(true, "1000", "1999");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("101", "102", "5001", "5002"));
    const Texts shown = totals();
    EXPECT_THAT(shown, ElementsAre("660.37", "375.52", "660.37")); // 1001 and 1002; 101, 102, 5001 and 5002
    ui.tick("Not Cleared", false);
    EXPECT_EQ(checks.count(), 6);
    EXPECT_EQ(totals(), shown);

    // A check unticked while every row shows comes back into the list when the box is ticked again.
    checks.click(checks.rowOf("1001"), "Ok");
    ui.tick("Not Cleared");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("1001", "101", "102", "5001", "5002"));
    EXPECT_EQ(ui.text("Checks Marked Cleared"), "410.37");
    // The last row, ticked away, leaves the one before it current.
    checks.click(checks.rowOf("5002"), "Ok");
    EXPECT_THAT(checks.column("Check No"), ElementsAre("1001", "101", "102", "5001"));
    EXPECT_EQ(checks.cell(checks.current(), "Check No"), "5001");
}

} // namespace
} // namespace talvs::banking
