/*
 * Drives the payee screen as a user would, and checks both what it shows and what it stores. The
 * fixture adds two vendors whose names fix the order of the navigator, and openOn brings the
 * screen up on one of them. A test then types, clicks and answers messages through ui and reads
 * the row again with stored, because the fixture's own copies keep the values from when they were
 * added.
 */
#include "payables/payees.h"
#include "payables_test.h"

#include <QApplication>
#include <QClipboard>

namespace talvs::payables {
namespace {

/// The payee screen over two vendors besides the starter's tax payees and the twin of the checking account.
class Payees : public PayablesTest {
protected:
    Payees()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        zenith = addPayee("5550000002", "ZENITH PRINTING");
    }

    void openOn(const Apcustmr& payee) { open(screens::payable, payee.number); }

    Apcustmr acme, zenith;
};

TEST_F(Payees, OpensOnTheFirstByNameOrOnThePayeeGivenAndHidesTheTwins)
{
    // The name sorts before ACME SUPPLY, so a twin that was not hidden would be the payee on which
    // the screen opens.
    add(apcustmr, {.number = "0001112223", .name = "AAA TWIN", .code = "bk"});
    open(screens::payable);
    EXPECT_EQ(ui.title(), "ACME SUPPLY");
    ui.click("Last");
    EXPECT_EQ(ui.title(), "ZENITH PRINTING");
    // Next on the last payee stays there and does not wrap round to the first.
    ui.click("Next");
    EXPECT_EQ(ui.title(), "ZENITH PRINTING");
    ui.click("Find");
    EXPECT_THAT(ui.grid().column("Name"), testing::Not(testing::Contains("AAA TWIN")));
    ui.pick("ACME SUPPLY");
    EXPECT_EQ(ui.text("Payee number"), acme.number);
    ui.picture("payable");
    ui.close();

    openOn(zenith);
    EXPECT_EQ(ui.title(), "ZENITH PRINTING");
    ui.close();
    // A number that no payee has opens an empty screen: there is nothing whose transactions could
    // be shown, but a payee can still be added.
    open(screens::payable, "9999999999");
    EXPECT_EQ(ui.text("Payee number"), "");
    EXPECT_FALSE(ui.isEnabled("Trans"));
    EXPECT_TRUE(ui.isEnabled("Add"));
}

TEST_F(Payees, RewritesTheBankNamesThatDifferOnOpening)
{
    // The outdated name is written straight to the table, past the screen. The payee still has the
    // account's number, from which opening the screen finds the right name.
    db.transaction([&] {
        Apcustmr payee = stored(apcustmr, acme);
        payee.bank_name = "OLD NAME";
        db.update(apcustmr, payee);
    });
    openOn(acme);
    EXPECT_EQ(stored(apcustmr, acme).bank_name, bank.name);
}

TEST_F(Payees, AddsAVendorWithANumberOfItsOwnAndKeepsNamesUnique)
{
    openOn(acme);
    ui.click("Add");
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to add a new payable?");
    EXPECT_EQ(ui.title(), "ACME SUPPLY");
    ui.click("Add");
    ui.answer("OK");
    EXPECT_EQ(ui.focused(), "Name");
    // The row is stored as soon as the question is answered, before it has a name, so the empty
    // name and today's start date find it.
    const Apcustmr added = db.from(apcustmr).where(&Apcustmr::start, today).where(&Apcustmr::name, "").first().value();
    EXPECT_EQ(added.number.size(), 10u);
    EXPECT_EQ(added.ctype, "E");
    // The leading blanks and the small letters do not make it another name: it still counts as
    // ZENITH PRINTING.
    ui.type("Name", "  zenith printing");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    ui.type("Name", "NEW VENDOR");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(stored(apcustmr, added).name, "NEW VENDOR");
}

TEST_F(Payees, ANameThatAnotherPayeeHasKeepsTheCursorHoweverTheBoxIsLeft)
{
    openOn(acme);
    ui.type("Name", "ZENITH PRINTING");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    EXPECT_EQ(ui.focused(), "Name");
    // Three ways out of the box are tried: leaving it after typing, clicking another box and
    // pressing a navigator button. Each gives the message again and puts the cursor back, and the
    // stored name stays as it was.
    ui.click("Net Days");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    EXPECT_EQ(ui.focused(), "Name");
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    EXPECT_EQ(ui.focused(), "Name");
    EXPECT_EQ(ui.text("Payee number"), acme.number) << "the navigator does not move off the payee";
    EXPECT_EQ(stored(apcustmr, acme).name, "ACME SUPPLY");

    // A name that nobody else has is stored and releases the cursor, so the click on Net Days now
    // gets through.
    ui.type("Name", "ACME SUPPLIES");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(stored(apcustmr, acme).name, "ACME SUPPLIES");
    ui.click("Net Days");
    EXPECT_EQ(ui.focused(), "Net Days");
}

TEST_F(Payees, AutoCheckSetsAutoInvoiceAlike)
{
    openOn(acme);
    ui.tick("Auto Check");
    EXPECT_TRUE(ui.isTicked("Auto Invoice"));
    ui.tick("Auto Check", false);
    EXPECT_FALSE(ui.isTicked("Auto Invoice"));
    // The link runs one way: ticking Auto Invoice by itself leaves Auto Check off.
    ui.tick("Auto Invoice");
    EXPECT_TRUE(stored(apcustmr, acme).invoice);
    EXPECT_FALSE(stored(apcustmr, acme).pauto);
}

TEST_F(Payees, TermsAndTheAutomaticAmountTakeNoSign)
{
    openOn(acme);
    ui.type("Net Days", "-10");
    ui.type("Due Days", "-30");
    ui.type("Disc", "-.02");
    // The sign is dropped and only seven digits fit before the point, so the 8 is lost while the
    // .5 stays: 1234567.5.
    ui.type("Automatic amount", "-12345678.5");
    const Apcustmr now = stored(apcustmr, acme);
    EXPECT_EQ(now.netdays, 10);
    EXPECT_EQ(now.due, 30);
    EXPECT_EQ(now.disc, 0.02_d);
    EXPECT_EQ(now.autoamt, 1234567.5_d);
}

TEST_F(Payees, APhoneKeepsItsTenDigitsTypedWithBlanksOrPastedWithSeparators)
{
    openOn(acme);
    ui.type("Phone", "215 555 0104");
    ui.click("Fax");
    QApplication::clipboard()->setText("(814) 555-0194");
    // The paste replaces what the box holds, and the tab leaves it so that the number is stored.
    // Both ways of entry end in the same form, (814)555-0194.
    ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
    EXPECT_EQ(stored(apcustmr, acme).cphone1, "(215)555-0104");
    EXPECT_EQ(stored(apcustmr, acme).faxnumber, "(814)555-0194");
}

TEST_F(Payees, DeletesOnlyAPayeeThatNothingNames)
{
    // One check made out to ZENITH PRINTING is enough to block its deletion, though it has no
    // ledger row. ACME SUPPLY has only a contact note, which does not block and is deleted along
    // with the payee.
    add(acccheck, checkTo(zenith, 10, today, "XX"));
    add(apcontac, payeeContact(acme.number, clock.now(), "TES"));
    openOn(zenith);
    ui.click("Del");
    ui.answer("OK");
    // The refusal comes after the question has been confirmed, not in place of it.
    EXPECT_EQ(ui.answer(), "This account has transactions it can not be deleted");
    EXPECT_TRUE(db.find(apcustmr, &Apcustmr::number, zenith.number));

    ui.click("First");
    EXPECT_EQ(ui.title(), "ACME SUPPLY");
    ui.click("Del");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    EXPECT_FALSE(db.find(apcustmr, &Apcustmr::number, acme.number));
    EXPECT_FALSE(db.from(apcontac).exists());
}

TEST_F(Payees, RefusesToDeleteAPayeeThatAnotherWorkstationHolds)
{
    const Database other = db.connect();
    // The lock is taken through a second connection, as another workstation would, and held until
    // the end of the test. The screen still opens on the payee; only Del is refused, before it
    // asks its question.
    const Lock held = other.lockRow(apcustmr, acme.rowId);
    openOn(acme);
    ui.click("Del");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
}

TEST_F(Payees, PicksTheAccountsWithTheirRights)
{
    openOn(acme);
    ui.click("Choose the expense account");
    ui.pick("RENT");
    EXPECT_EQ(stored(apcustmr, acme).lednum, "5210");
    ui.click("Choose the liability account");
    ui.pick("TRADE PAYABLES");
    EXPECT_EQ(stored(apcustmr, acme).llednum, "310");
    // The account is stored by its number, while the screen shows its name in mixed case although
    // the chart has it in capitals.
    EXPECT_EQ(ui.text("Liability Account"), "Trade Payables");
    ui.click("Choose the bank account");
    ui.close(); // no choice keeps the account
    EXPECT_EQ(stored(apcustmr, acme).bank_acct, bank.number);
    ui.click("Choose the bank account");
    ui.pick("OPERATING ACCOUNT");
    EXPECT_EQ(stored(apcustmr, acme).bank_acct, "1000");
    EXPECT_EQ(ui.text("Bank Acct Name"), "OPERATING ACCOUNT");

    // The screen is closed and opened again so that it starts without the two rights. One shows at
    // once as a disabled box, the other only when the button is pressed.
    ui.close();
    revoke(Right::PayeeBank);
    revoke(Right::NoAutoCheckFromPayroll);
    openOn(acme);
    EXPECT_FALSE(ui.isEnabled("No automatic check from payroll"));
    ui.click("Choose the bank account");
    expectNoAccess();
}

TEST_F(Payees, OpensTheHubsOfThePayee)
{
    openOn(acme);
    ui.click("Add Trans");
    EXPECT_EQ(ui.title(), "Account Payable Transactions");
    EXPECT_EQ(ui.text("Name"), "ACME SUPPLY");
    ui.click("Cancel");
    ui.click("Trans");
    // The vendor has no ledger rows in this fixture, so Trans gives a message and opens no list.
    EXPECT_EQ(ui.answer(), "This Client has no Transactions!");
    ui.click("Empl");
    EXPECT_EQ(ui.title(), "Employee Deduction List");
    ui.close();
    ui.click("Cont");
    EXPECT_TRUE(ui.has("Add Comment"));
    ui.close();
    // The payee screen is already open here, so the right must be checked at the click and not
    // only on opening.
    revoke(Right::PayeeTransactions);
    ui.click("Trans");
    expectNoAccess();
    ui.close();

    // The same payee, opened from the check writer, refuses new transactions.
    open(screens::payable_from_check_writer, acme.number);
    ui.click("Add Trans");
    EXPECT_EQ(ui.answer(), "You can't Add transactions from the write a check screen!");
}

TEST_F(Payees, TheAppointmentOfThePayeeGoesToTheCalendar)
{
    openOn(acme);
    // The right button on Add makes an appointment; the left one would ask about a new payee.
    ui.rightClick("Add");
    ASSERT_EQ(desktop.appointments().size(), 1u);
    const Appointment made = desktop.appointments()[0];
    EXPECT_EQ(made.subject, "ACME SUPPLY");
    EXPECT_EQ(made.category, "Payable Acct");
    EXPECT_EQ(made.start, DateTime(today, 8, 0));
    EXPECT_EQ(made.durationMinutes, 60);
    EXPECT_EQ(made.reminderMinutes, 30);
    EXPECT_THAT(made.body, HasSubstr("SPRINGFIELD, IL    62701\n"));
}

} // namespace
} // namespace talvs::payables
