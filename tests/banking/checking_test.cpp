/*
 * Drives the checking accounts screen by its captions and by typed keys, then compares what it
 * shows with the rows left in the database. The fixture opens the screen before each test, and it
 * starts on FIRST CITY CHECKING, the first account in name order. Del takes a row lock before it
 * asks anything, so the deletion tests depend on which account is shown and how often Del was
 * pressed. The lock tests open a second connection to stand for another workstation.
 */
#include "banking_test.h"

#include <QApplication>
#include <QClipboard>

namespace talvs::banking {
namespace {

class Checking : public BankingTest {
protected:
    Checking() { open(screens::checking); }

    bool accountExists(const std::string& number) const { return db.find(cacct, &Cacct::number, number).has_value(); }
    // Counts the payees under code BK that carry the account's number. A completed add must leave
    // exactly one, and a refused add none.
    std::int64_t twins(const std::string& number) const
    {
        return db.from(apcustmr).where(&Apcustmr::number, number).where(&Apcustmr::code, "BK").count();
    }
};

TEST_F(Checking, MovesInNameOrderAndFindsABank)
{
    EXPECT_EQ(ui.text("Account number"), first.number);
    ui.picture("checking");
    ui.click("Next");
    EXPECT_EQ(ui.text("Name"), "MUTUAL SAVINGS");
    // The order is FIRST CITY CHECKING, MUTUAL SAVINGS, then the starter's OPERATING ACCOUNT. Next
    // on the last account stays there instead of wrapping round to the first.
    ui.click("Last");
    EXPECT_EQ(ui.text("Name"), "OPERATING ACCOUNT");
    ui.click("Next");
    EXPECT_EQ(ui.text("Name"), "OPERATING ACCOUNT");
    ui.click("Find");
    ui.close(); // no choice stays where it was
    EXPECT_EQ(ui.text("Name"), "OPERATING ACCOUNT");
    ui.click("Find");
    ui.pick("MUTUAL SAVINGS");
    EXPECT_EQ(ui.text("Account number"), savings.number);
}

TEST_F(Checking, AddsAnAccountWithItsTwinPayeeAndRefusesANumberTaken)
{
    ui.click("Add");
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to add a new checking account?");
    ui.click("Add");
    ui.answer("OK");
    ui.keys(savings.number + "{Enter}");
    EXPECT_EQ(ui.answer(), "That account is already in the system!!");
    EXPECT_EQ(twins(savings.number), 0);
    EXPECT_EQ(ui.text("Account number"), first.number);
    ui.click("Add");
    ui.answer("OK");
    ui.keys(savings.number + "0{Enter}"); // the box holds ten characters, which are taken
    EXPECT_EQ(ui.answer(), "That account is already in the system!!");
    // Still one row after both refusals: the eleventh character was dropped, so the second attempt
    // also asked for the existing number.
    EXPECT_EQ(db.from(cacct).where(&Cacct::number, savings.number).count(), 1);

    ui.click("Add");
    ui.answer("OK");
    // A number is text, not digits alone: the dash, slash and dots must come back unchanged from
    // the account row and from its twin payee.
    ui.keys("77-01/..");
    ui.picture("getbknum");
    ui.click("Ok");
    ASSERT_TRUE(accountExists("77-01/.."));
    EXPECT_EQ(twins("77-01/.."), 1);
    EXPECT_EQ(ui.text("Account number"), "77-01/..");
    EXPECT_EQ(ui.focused(), "Name");
    EXPECT_EQ(db.find(cacct, &Cacct::number, "77-01/..")->start, today);

    // The outer blanks go and the letters become capitals before the comparison, which is why this
    // spelling collides with the other account's name.
    ui.type("Name", "  mutual savings ");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    EXPECT_EQ(db.find(cacct, &Cacct::number, "77-01/..")->name, "MUTUAL SAVINGS"); // warned, kept
    ui.type("Address1", "  1 bank plaza ");
    EXPECT_EQ(db.find(cacct, &Cacct::number, "77-01/..")->address1, "1 BANK PLAZA");
}

TEST_F(Checking, APhoneKeepsItsTenDigitsTypedWithBlanksOrPastedWithSeparators)
{
    ui.type("Phone 1", "215 555 0104");
    ui.click("Fax");
    // The pasted text has 14 characters, one more than the stored form (814)555-0194. Cutting it
    // to that length before the separators are dropped would lose the final 4.
    QApplication::clipboard()->setText("(814) 555-0194");
    ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
    EXPECT_EQ(stored(cacct, first).cphone1, "(215)555-0104");
    EXPECT_EQ(stored(cacct, first).faxnumber, "(814)555-0194");
}

TEST_F(Checking, DeletesOnlyAnUnusedAccountOnTheSecondPress)
{
    ui.click("Del"); // the first press only takes the lock
    EXPECT_EQ(ui.message().text, "");
    ui.click("Del");
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to erase this record?");
    EXPECT_TRUE(accountExists(first.number));

    bankRow(first, "500", 10, today);
    // Cancel left the lock in place, so a single press brings the question here. The transaction
    // check runs only after OK.
    ui.click("Del");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "This account has transactions it can not be deleted");
    EXPECT_TRUE(accountExists(first.number));

    ui.click("Next"); // MUTUAL SAVINGS, used by nothing but the staff payroll
    changeCompany([&](Prclient& company) { company.spayacct = savings.number; });
    // Moving to this account gave up the lock on the one before, so two presses are needed again:
    // one to lock, one to ask.
    ui.click("Del");
    ui.click("Del");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "This account has transactions it can not be deleted");
    // With the payroll pointed at another number, nothing uses the account any more and the same
    // deletion goes through.
    changeCompany([&](Prclient& company) { company.spayacct = "1000"; });
    ui.click("Del"); // the lock outlasts the message
    ui.answer("OK");
    EXPECT_FALSE(accountExists(savings.number));
    EXPECT_EQ(ui.text("Account number"), first.number);
}

TEST_F(Checking, RefusesToDeleteAnAccountThatAnotherWorkstationHolds)
{
    const Database other = db.connect();
    // The lock must stay in a named variable so that it is held until the test ends. Del is then
    // refused on its first press, before any question.
    const Lock held = other.lockRow(cacct, first.rowId);
    ui.click("Del");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
}

// The lock that Del takes is this workstation's until it moves to another account or closes the screen: the bank
// register and the direct-deposit dialog opened meanwhile keep it, and the dialog writes the row under it.
TEST_F(Checking, TheLockThatDelTookOutlastsTheWindowsOpenedOverTheAccount)
{
    const Database other = db.connect();
    // Probes from the other connection: InUse means that this workstation holds the row. A lock
    // that the probe does get ends with the inner block, otherwise the later Del could not take
    // it.
    const auto heldHere = [&] {
        try {
            const Lock taken = other.lockRow(cacct, first.rowId);
            return false;
        } catch (const InUse&) {
            return true;
        }
    };
    ui.click("Del");
    EXPECT_TRUE(heldHere());

    ui.click("Trans");
    EXPECT_EQ(ui.title(), "Bank Transactions");
    EXPECT_TRUE(heldHere());
    ui.close();
    EXPECT_TRUE(heldHere());

    ui.click("DirDep");
    EXPECT_EQ(ui.title(), "Bank Information For Direct Deposit");
    ui.type("Bank Routing Number", "021000021");
    ui.close();
    EXPECT_EQ(stored(cacct, first).rtnum, "021000021");
    EXPECT_TRUE(heldHere());

    ui.click("Del"); // still held: the press asks at once
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to erase this record?");
    EXPECT_TRUE(heldHere());

    ui.click("Next");
    EXPECT_FALSE(heldHere()) << "moving to another account lets it go";
    ui.click("Previous");
    ui.click("Del");
    EXPECT_TRUE(heldHere());
    ui.close();
    EXPECT_FALSE(heldHere()) << "closing the screen lets it go";
}

TEST_F(Checking, ChoosesAnAssetAccountAsItsLedgerAccount)
{
    ui.click("Choose the ledger account");
    // BANK FEES is an expense account, so its absence shows that the list is narrowed by account
    // type.
    EXPECT_THAT(ui.grid().column("Name"), testing::Not(testing::Contains("BANK FEES")));
    ui.pick("SAVINGS CASH");
    EXPECT_EQ(stored(cacct, first).lednum, "120");
    EXPECT_EQ(stored(cacct, first).ledname, "SAVINGS CASH");
    EXPECT_EQ(ui.text("Ledger Information"), "SAVINGS CASH");
}

TEST_F(Checking, TheBankMenuBooksOnTheAccountShownHereAndClosesWithTheScreen)
{
    ui.click("Miscellaneous Transaction");
    EXPECT_EQ(ui.title(), "Bank Transaction");
    EXPECT_EQ(ui.text("Account"), "FIRST CITY CHECKING (0001112223)");
    ui.picture("bkmisc");

    ui.toWindow("Checking Accounts");
    // The open menu follows the account screen: a move there changes the account on which the menu
    // will book, without the menu being opened again.
    ui.click("Next");
    ui.toWindow("Bank Transaction");
    EXPECT_EQ(ui.text("Account"), "MUTUAL SAVINGS (0009998887)");
    ui.toWindow("Checking Accounts");
    ui.type("Name", "MUTUAL SAVINGS BANK");
    ui.click("Miscellaneous Transaction"); // the same menu, now on this account
    EXPECT_EQ(std::ranges::count(ui.titles(), "Bank Transaction"), 1);
    EXPECT_EQ(ui.text("Account"), "MUTUAL SAVINGS BANK (0009998887)");
    ui.click("Bank Charges");
    ui.click("Select Transcode");
    ui.pick("SERVICE CHARGE");
    ui.click("Select Ledger Account");
    ui.pick("BANK FEES");
    ui.type("Amount", "4.50");
    ui.click("Post & Exit");
    // The register was empty, so the first row is this charge. It must carry the account now shown
    // and its new name, not those the menu was first opened with. The 4.50 is typed without a sign
    // and lowers the balance to -4.50.
    const Apsnpsht posted = db.from(apsnpsht).first().value();
    EXPECT_EQ(posted.bank_acct, savings.number);
    EXPECT_EQ(posted.bank_name, "MUTUAL SAVINGS BANK");
    EXPECT_EQ(bankBalance(db, savings.number), -(4.50_d));
    EXPECT_EQ(bankBalance(db, first.number), 0);

    ui.toWindow("Checking Accounts");
    ui.close();
    EXPECT_THAT(ui.titles(), testing::Not(testing::Contains("Bank Transaction")));
}

TEST_F(Checking, EachButtonAsksItsRight)
{
    // The fixture has already opened the screen with the rights in place. It is closed so that
    // each pass can open it afresh with one right off.
    ui.close();
    for (const auto& [caption, right] : std::vector<std::pair<const char*, Right>>{
             {"Add", Right::AddCheckingAccount},
             {"Del", Right::DeleteCheckingAccount},
             {"Choose the ledger account", Right::CheckingLedgerAccount},
             {"Miscellaneous Transaction", Right::BankMiscTransactions},
             {"Trans", Right::BankTransactions},
         }) {
        SCOPED_TRACE(caption);
        station.rights.set(right, false);
        open(screens::checking);
        ui.click(caption);
        expectNoAccess();
        ui.close();
        // Restored before the next pass, so that a refusal there can come only from the right
        // paired with that button.
        station.rights.set(right, true);
    }
    open(screens::checking);
    ui.click("DirDep");
    EXPECT_EQ(ui.title(), "Bank Information For Direct Deposit");
}

} // namespace
} // namespace talvs::banking
