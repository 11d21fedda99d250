/*
 * Drives the entries of the bank menu, from interest and charges to transfers, withdrawals, misc
 * checks and deposits of received checks, and checks the register rows and balances they leave.
 * The base fixture opens the menu on FIRST CITY CHECKING. A menu button opens an entry, which
 * takes a code, an account and an amount before Post & Exit writes to the register. The deposit
 * tests add received checks, which a deposit moves from cashrecp to cashdep while booking their
 * total as one row.
 */
#include "banking/tables.h"
#include "banking_test.h"
#include "data/ap_checks.h"
#include "data/clients.h"

namespace talvs::banking {
namespace {

class Entries : public BankingTest {
protected:
    Entries() { open(screens::bkmisc, first.number); }

    /// Posts the open entry as bank interest of this amount.
    void postInterest(const char* amount)
    {
        // An entry that accepts interest must already be open. The date is left as the entry shows
        // it, so a caller sets it beforehand. All three fields are filled because Post & Exit
        // stays disabled until they are.
        ui.click("Select Transcode");
        ui.pick("INTEREST EARNED");
        ui.click("Select Ledger Account");
        ui.pick("BANK INTEREST");
        ui.type("Amount", amount);
        ui.click("Post & Exit");
    }

    std::vector<Apsnpsht> rowsOf(const Cacct& account) const
    {
        // Reads the table anew on each call and leaves out other accounts, so the two sides of a
        // transfer can be looked at separately.
        return db.from(apsnpsht).where(&Apsnpsht::bank_acct, account.number).all();
    }
};

TEST_F(Entries, PostAndExitWaitsForACodeAnAccountAndAnAmount)
{
    ui.click("Deposit Income");
    EXPECT_EQ(ui.title(), "Enter Transaction ");
    EXPECT_EQ(ui.text("Title"), "Bank/Other Interest Income");
    EXPECT_FALSE(ui.isEnabled("Post & Exit"));
    ui.click("Select Transcode");
    ui.pick("INTEREST EARNED");
    ui.click("Select Ledger Account");
    ui.pick("BANK INTEREST");
    EXPECT_FALSE(ui.isEnabled("Post & Exit")); // no amount yet
    ui.type("Amount", "-123456789");
    EXPECT_EQ(ui.text("Amount"), "-12,345,678.00"); // the mask's eight whole digits
    ui.type("Amount", "-12.34");
    EXPECT_TRUE(ui.isEnabled("Post & Exit"));
    ui.click("Select Transcode");
    ui.close(); // no choice leaves no code and no text
    EXPECT_EQ(ui.text("Code text"), "");
    EXPECT_FALSE(ui.isEnabled("Post & Exit"));
    ui.click("Select Transcode");
    ui.pick("INTEREST EARNED");
    ui.picture("getbkamt");
    ui.click("Post & Exit");
    const std::vector<Apsnpsht> rows = rowsOf(first);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].transcode, "210");
    EXPECT_EQ(rows[0].amount, -(12.34_d)); // as typed
    EXPECT_EQ(rows[0].lednum, "810");
    EXPECT_EQ(rows[0].comment, "Bank/Other Interest Income");
    EXPECT_EQ(rows[0].ckdate, today);

    // Cancel, the close box and Escape post nothing, whatever is being typed.
    for (const char* closing : {"Cancel", "close box", "{Escape}"}) {
        ui.click("Bank Charges");
        // The cursor is put in the amount box and never leaves it, so the 5 is still being edited
        // when the window is closed.
        ui.click("Amount");
        ui.keys("5");
        std::string_view(closing) == "Cancel"      ? ui.click(closing)
        : std::string_view(closing) == "close box" ? ui.close()
                                                   : ui.keys(closing);
        EXPECT_NE(ui.title(), "Enter Transaction ") << closing;
        // The one row is the interest posted above. A second would mean that closing had posted
        // the charge.
        EXPECT_EQ(rowsOf(first).size(), 1u) << closing;
    }
}

TEST_F(Entries, ATransferMovesMoneyBetweenTwoAccountsAndKeepsTheirSum)
{
    // This deposit is the only money on either account, so the sum is 500.00 before the transfer,
    // and 399.75 + 100.25 = 500.00 after it.
    bankRow(first, "500", 500, today - 2);
    const Decimal before = bankBalance(db, first.number) + bankBalance(db, savings.number);
    ui.click("Same Office Bank Transfer");
    ui.click("Select Receiving Bank");
    // The sending account is not offered as its own receiver.
    EXPECT_THAT(ui.grid().column("Name"), testing::Not(testing::Contains("FIRST CITY CHECKING")));
    ui.pick("MUTUAL SAVINGS");
    ui.click("Select Transcode"); // a code after the bank asks for the bank again
    ui.pick("TRANSFER OUT");
    EXPECT_EQ(ui.text("Account name"), "");
    EXPECT_FALSE(ui.isEnabled("Post & Exit"));
    ui.click("Select Receiving Bank");
    ui.pick("MUTUAL SAVINGS");
    ui.type("Amount", "100.25");
    ui.type("Comment", "TO SAVINGS");
    ui.click("Post & Exit");

    EXPECT_EQ(bankBalance(db, first.number), 399.75_d);
    EXPECT_EQ(bankBalance(db, savings.number), 100.25_d);
    EXPECT_EQ(bankBalance(db, first.number) + bankBalance(db, savings.number), before);
    // A transfer writes one row to each account, 799 on the receiving side and 700 on the sending
    // side. Each carries the ledger account of its own bank, 120 and 110, and the typed comment
    // lands in the receiving row's ledname.
    const Apsnpsht in = rowsOf(savings).at(0);
    EXPECT_EQ(in.transcode, "799");
    EXPECT_EQ(in.cknumber, "INTER OFF");
    EXPECT_EQ(in.lednum, "120");
    EXPECT_EQ(in.ledname, "TO SAVINGS");
    // The seeded deposit is this account's earlier row, so the transfer is read from the end.
    EXPECT_EQ(rowsOf(first).back().transcode, "700");
    EXPECT_EQ(rowsOf(first).back().lednum, "110");
}

TEST_F(Entries, EachEntryStartsOnTheDateTheOneBeforeLeft)
{
    // A date other than today is needed: today is what the first entry offers by itself, so it
    // could not show that the second one took over the date left before it.
    const Date statement = today - 3;
    ui.click("Deposit Income");
    EXPECT_EQ(ui.text("Date"), today.text());
    ui.type("Date", statement.text());
    postInterest("1.25");
    EXPECT_EQ(rowsOf(first).at(0).ckdate, statement);

    ui.click("Bank Charges");
    EXPECT_EQ(ui.text("Date"), statement.text());
    ui.click("Cancel");
}

TEST_F(Entries, AKeptFarDateDatesTheBankRow)
{
    ui.click("Deposit Income");
    const Date far = keepFarDate("Date");
    postInterest("1.25");
    EXPECT_EQ(rowsOf(first).at(0).ckdate, far);
}

TEST_F(Entries, AWithdrawalKeepsItsCheckNumber)
{
    // None of the four accounts that the fixture adds is of type DRAWING, so the withdrawal gets
    // one to pick.
    add(gl, {.glno = "910", .name = "OWNER DRAWING", .gltype = "DRAWING"});
    ui.click("Withdraw From Equity");
    ui.click("Select Transcode");
    ui.pick("OWNER WITHDRAWAL");
    ui.click("Select Ledger Account");
    ui.pick("OWNER DRAWING");
    ui.type("Amount", "75");
    ui.type("Check #", "A-17");
    ui.click("Print Check");
    EXPECT_EQ(ui.text("Check Number"), "A-17");
    ui.close();
    // Twelve characters are typed and the last two are dropped, which leaves A-17000000 in all
    // three places.
    ui.type("Check #", "A-1700000001"); // the box, the printed check and the row hold ten characters
    EXPECT_EQ(ui.text("Check #"), "A-17000000");
    ui.click("Print Check");
    EXPECT_EQ(ui.text("Check Number"), "A-17000000");
    ui.close();
    ui.click("Post & Exit");
    EXPECT_EQ(rowsOf(first).at(0).cknumber, "A-17000000");
    // The 75 is typed without a sign, and a withdrawal takes it off the balance.
    EXPECT_EQ(bankBalance(db, first.number), -75);
}

TEST_F(Entries, EachEntryAsksItsRight)
{
    // The menu opened by the fixture had its rights, so it is closed and opened again for each
    // right that is switched off.
    ui.close();
    for (const auto& [caption, right] : std::vector<std::pair<const char*, Right>>{
             {"Deposit Income", Right::DepositIncome},
             {"Bank Charges", Right::BankCharges},
             {"Same Office Bank Transfer", Right::BankTransfer},
             {"Withdraw From Equity", Right::WithdrawFromEquity},
             {"Check Direct To AP", Right::CheckDirectToAp},
         }) {
        SCOPED_TRACE(caption);
        station.rights.set(right, false);
        open(screens::bkmisc, first.number);
        ui.click(caption);
        expectNoAccess();
        ui.close();
        station.rights.set(right, true);
    }
}

// Built on BankingTest because the Entries fixture opens the menu in its constructor, and here the
// other accounts must be gone before it opens.
TEST_F(BankingTest, ATransferNeedsASecondBank)
{
    db.from(cacct).where(col(&Cacct::number) != first.number).remove();
    open(screens::bkmisc, first.number);
    ui.click("Same Office Bank Transfer");
    ui.click("Select Receiving Bank");
    EXPECT_EQ(ui.answer(), "You have only one bank in your system!");
}

/// Three received checks wait for the bank; the company's cash receipts account is 7050.
class Deposit : public Entries {
protected:
    Deposit()
    {
        add(arcustmr, {.number = "C100", .name = "ACME STAFFING CLIENT"});
        // The first and third checks come to 1,250.95 and all three to 1,561.00, the totals that
        // the tests below expect. They are dated yesterday so that this date can be told from a
        // deposit made today.
        for (const auto& [check, amount, invoice] : std::vector<std::tuple<const char*, Decimal, int>>{
                 {"4411", 1250.10_d, 901}, {"4412", 310.05_d, 902}, {"77", 0.85_d, 903}})
            received.push_back(add(cashrecp, {{.number = "C100",
                                               .invoicenbr = invoice,
                                               .transcode = "100",
                                               .transdate = today - 1,
                                               .po_or_ref = check,
                                               .amount = amount}}));
    }

    // In the order added, so received[1] is check 4412.
    std::vector<Cashrecp> received;
};

TEST_F(Deposit, MovesTheTickedChecksAndBooksTheirTotal)
{
    ui.click("Deposit from Checks");
    ui.close(); // the deposit date, today
    EXPECT_EQ(ui.text("Total Amount To Deposit"), "0.00");
    // Rows 0 and 2 are checks 4411 and 77: 1,250.10 + 0.85 = 1,250.95. Check 4412 stays unticked,
    // so it must be missing from the printout and remain in cashrecp.
    ui.grid().click(0, "Yes");
    ui.grid().click(2, "Yes");
    EXPECT_EQ(ui.text("Total Amount To Deposit"), "1,250.95");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(printed.last().line("Total Amount To Deposit"), "Total Amount To Deposit 1,250.95");
    EXPECT_THAT(printed.last().text, testing::Not(HasSubstr("4412")));
    ui.picture("pickchecks");
    // Closing the list is what makes the deposit. Printing before it writes nothing to the
    // register.
    ui.close();

    const std::vector<Apsnpsht> rows = rowsOf(first);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].transcode, "599");
    EXPECT_EQ(rows[0].amount, 1250.95_d);
    EXPECT_EQ(rows[0].lednum, "7050");
    EXPECT_EQ(rows[0].comment, "Deposit from cash receipts");
    EXPECT_EQ(db.from(cashrecp).count(), 1);
    const std::vector<Cashrecp> moved = db.from(cashdep).all();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].bank_acct, first.number);
    EXPECT_EQ(moved[0].transdate, today - 1); // the receivables posting date stays
}

TEST_F(Deposit, NothingTickedDepositsNothing)
{
    ui.click("Deposit from Checks");
    ui.close();
    ui.click("All");
    // Undoes All, so the list closes with no check ticked. The deposit is then refused, with no
    // register row written and the three checks still waiting.
    ui.click("None");
    ui.close();
    EXPECT_EQ(ui.answer(), "Unable To Make A Deposit");
    EXPECT_FALSE(db.from(apsnpsht).exists());
    EXPECT_EQ(db.from(cashrecp).count(), 3);
}

TEST_F(Deposit, AllMovesEveryCheckButThoseAnotherDepositTookMeanwhile)
{
    ui.click("Deposit from Checks");
    ui.close();
    ui.click("All");
    // The check is ticked in the open list but its row is now gone. The deposit must total only
    // the rows it still finds, 1,561.00 - 310.05 = 1,250.95, and not the sum of the ticks.
    db.remove(cashrecp, received[1]); // deposited from another workstation
    ui.close();
    EXPECT_EQ(rowsOf(first).at(0).amount, 1250.95_d);
    EXPECT_EQ(db.from(cashdep).count(), 2);
    EXPECT_FALSE(db.from(cashrecp).exists());
}

} // namespace
} // namespace talvs::banking

namespace talvs::banking {
namespace {

TEST_F(Deposit, TheRegisterListsTheChecksOfADepositDay)
{
    ui.click("Deposit from Checks");
    ui.click("A day earlier"); // deposited on the day they were posted in receivables
    // The closes from here end in turn the date window, the list of checks, which makes the
    // deposit, and the bank menu.
    ui.close();
    ui.click("All");
    ui.close();
    ui.close();
    // A check deposited to the same account on another day. It must not appear among the checks of
    // the deposit opened below.
    add(cashdep, {{.number = "C100", .invoicenbr = 904, .transdate = today - 5, .po_or_ref = "OLD", .amount = 9.99_d}},
        [&](Cashrecp& row) { row.bank_acct = first.number; });
    open(screens::cktrans, first.number);
    ui.grid().rightClick(0, "Deposit");
    EXPECT_EQ(ui.title(), "Deposited Checks");
    EXPECT_THAT(ui.grid().column("Check Info"), ElementsAre("4411", "4412", "77"));
    EXPECT_EQ(ui.text("Total Amount To Deposit"), "1,561.00");
    // The checks of a deposit start out ticked, so this click takes 4412 off: 1,561.00 - 310.05 =
    // 1,250.95.
    ui.grid().click(1, "Yes");
    EXPECT_EQ(ui.text("Total Amount To Deposit"), "1,250.95");
    ui.grid().type(0, "Check Info", "4411A");
    // Looked up by invoice 901, since the check number is the very field just edited. The edit is
    // in the table without any posting step.
    EXPECT_EQ(db.from(cashdep).where(&Cashrecp::invoicenbr, 901).first()->po_or_ref, "4411A");
    ui.picture("deparcks");
}

} // namespace
} // namespace talvs::banking

namespace talvs::banking {
namespace {

TEST_F(Entries, PrintCheckPrintsTheEntrysCheckAndWritesNothing)
{
    ui.click("Check Direct To AP");
    ui.type("Amount", "250.07");
    ui.type("Check #", "1001");
    ui.click("Print Check");
    EXPECT_EQ(ui.title(), "Misc Check Writer");
    EXPECT_EQ(ui.text("Check Number"), "1001");
    EXPECT_EQ(ui.text("Amount line"), "THE SUM OF 250 DOLLARS AND 07 CENTS ");
    // The words follow the amount typed in the check window. Cents have two digits, as the 07
    // above shows, and an amount under a dollar still spells out 0 DOLLARS.
    ui.type("Amount", "0.45");
    EXPECT_EQ(ui.text("Amount line"), "THE SUM OF 0 DOLLARS AND 45 CENTS ");
    ui.type("Name", "city water");
    ui.picture("misccheck");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "pacheck");
    EXPECT_THAT(printed.last().text, HasSubstr("CITY WATER"));
    ui.close();
    EXPECT_EQ(ui.text("Amount"), "250.07"); // the entry keeps its own amount
    ui.click("Cancel");
    // Printing alone must leave neither a register row nor an AP check, and the entry itself was
    // cancelled.
    EXPECT_FALSE(db.from(apsnpsht).exists());
    EXPECT_FALSE(db.from(acccheck).exists());
}

} // namespace
} // namespace talvs::banking
