/*
 * Drives the direct deposit form as a user would and checks which combinations of first deposit,
 * second deposit and paycard it lets through. The fixture opens the form for one employee with a
 * first account that lacks just its type, and helpers complete either account. Clicks and typing
 * reach the database while the form is still open, so the tests read the rows between steps
 * without leaving it.
 */
#include "data/direct_deposit.h"
#include "directdeposit/forms/screens.h"
#include "shell/screens/directdeposit.h"
#include "support/office.h"

namespace talvs::directdeposit {
namespace {

using testing::HasSubstr;

class AccountsFormTest : public OfficeTest {
protected:
    AccountsFormTest() : OfficeTest(registerScreens)
    {
        open(screens::dirdep, {employee.emp_number, employee.emp_name});
        ui.type("Transmitter Number", "11100002");
        ui.type("Check Digit", "5");
        ui.type("Bank Acct Number", "12345");
        ui.type("Bank Acct Name", "first bank");
    }

    // The click is a toggle, so the deposit must be off beforehand; called while it is on, this
    // would turn it off.
    void turnDepositOn()
    {
        ui.choose("Account Type", "Checking (22)");
        ui.click("Direct Deposit");
    }

    void fillSecondAccount()
    {
        ui.type("2nd Transmitter No", "22200004");
        // Both accounts have a field with this label, and the 2 picks the later one.
        ui.type({"Check Digit", 2}, "1");
        ui.type("2nd Bank Acct Number", "678");
        ui.type("2nd Bank Acct Name", "credit union");
    }

    void turnBothOn()
    {
        turnDepositOn();
        fillSecondAccount();
        ui.choose("2nd Account Type", "Savings (32)");
        ui.type("Percent", "25");
        ui.click("2nd Direct Deposit");
    }

    Dirdep2 second() const { return secondAccountOf(db, employee.emp_number); }

    // Members are initialised before the constructor's body runs, so the employee is in the
    // database when the body opens the form.
    const Premploy employee = addEmployee("000000001", "DOE, JANE");
};

TEST_F(AccountsFormTest, DepositNeedsAWholeAccountAndExcludesThePaycard)
{
    // The account type has not been chosen yet, so the account is incomplete and the tick does not
    // stay.
    ui.click("Direct Deposit");
    EXPECT_FALSE(ui.isTicked("Direct Deposit"));
    turnDepositOn();
    EXPECT_TRUE(stored(premploy, employee).emp_pay);
    EXPECT_EQ(stored(premploy, employee).bankname, "FIRST BANK");

    ui.click("Paycard");
    EXPECT_THAT(ui.answer(), HasSubstr("You may not have both"));
    // The deposit is turned off to let the paycard on; the next click then tests the same
    // exclusion from the other side.
    ui.click("Direct Deposit");
    ui.click("Paycard");
    ui.click("Direct Deposit");
    EXPECT_THAT(ui.answer(), HasSubstr("You may not have both"));

    ui.click("Ok");
    EXPECT_TRUE(ui.shows("Paycard is Activated") && ui.shows("Direct Deposit NOT Enabled"));
    ui.picture("dirdep_info");
    ui.click("OK");
    EXPECT_EQ(ui.title(), "");
}

TEST_F(AccountsFormTest, TheSecondDepositNeedsTheFirstAnAmountAndAType)
{
    fillSecondAccount();
    ui.click("2nd Direct Deposit");
    EXPECT_THAT(ui.answer(), HasSubstr("You must use Direct Deposit 1"));
    turnDepositOn();
    ui.click("2nd Direct Deposit");
    // One click reports both gaps, the missing amount or percentage and the missing account type.
    EXPECT_THAT(ui.answer(), HasSubstr("This amount in this section"));
    EXPECT_THAT(ui.answer(), HasSubstr("This section is not complete"));
    EXPECT_FALSE(second().log3);

    ui.choose("2nd Account Type", "Savings (32)");
    ui.type("Amount", "50");
    // Amount and percentage exclude each other, so an amount locks the other field.
    EXPECT_FALSE(ui.isEnabled("Percent"));
    ui.click("2nd Direct Deposit");
    EXPECT_TRUE(second().log3);
    ui.picture("dirdep");

    // Zeroing the amount leaves an active deposit with nothing to pay. Ok then refuses, switches
    // the deposit off and keeps the form open.
    ui.type("Amount", "0");
    ui.click("Ok");
    EXPECT_THAT(ui.answer(), HasSubstr("Direct Deposit 2 cannot be used!"));
    EXPECT_FALSE(second().log3);
    EXPECT_EQ(ui.title(), "Direct Deposit");
}

TEST_F(AccountsFormTest, EveryWayOfEndingTheFirstDepositEndsTheSecond)
{
    turnBothOn();
    ASSERT_TRUE(second().log3 && second().useper);
    ui.click("Direct Deposit");
    ui.answer();
    EXPECT_FALSE(second().log3);

    turnBothOn();
    ui.type("Bank Acct Number", "");
    EXPECT_FALSE(stored(premploy, employee).emp_pay || second().log3);

    // Clearing the number ended both deposits, so the toggles in turnBothOn start from off again.
    ui.type("Bank Acct Number", "12345");
    turnBothOn();
    // Seven digits are one short. Ok offers to stay in the form, and by the end of the attempt at
    // a paycard both deposits are off.
    ui.type("Transmitter Number", "1110000");
    ui.click("Ok");
    EXPECT_EQ(ui.answer("OK"), "Do you want to cancel exiting the form?");
    ui.click("Paycard");
    EXPECT_THAT(ui.answer(), HasSubstr("must be 8 characters"));
    EXPECT_FALSE(stored(premploy, employee).emp_pay || second().log3);
}

} // namespace
} // namespace talvs::directdeposit
