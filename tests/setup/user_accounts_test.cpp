/*
 * Tests the two forms that maintain user accounts, going through their pages of tick boxes and
 * then checking the stored user, the rights that follow from it, or a login. The fixture stores
 * Ann and Bob before a form is opened, and the forms start on Ann. Its `ann` is a copy from before
 * the test, against which the stored record is compared afterwards.
 */
#include "setup/setup_test.h"

namespace talvs::setup {
namespace {

class UserAccounts : public SetupTest {
protected:
    // Members are built in the order of their declaration, so Ann is stored first. The tests rely
    // on that for the record shown at the start.
    const Datadict ann = addUser("Ann", {Right::Employees});
    const Datadict bob = addUser("Bob", {});
};

TEST_F(UserAccounts, ANewUserLogsInWithWhatWasTypedAndTicked)
{
    open(screens::syssecur);
    ui.picture("syssecur");
    EXPECT_EQ(agreeTo("Add"), "Do you want to add a new record?");
    ui.keys("Cara{Tab}s3cret{Tab}CC{Tab}");
    EXPECT_EQ(ui.text("Password"), "");
    ui.tick("Intv");
    ui.page("Payroll");
    ui.tick("Pay Calculator");
    ui.picture("syssecur-payroll");
    ui.page("AP");
    ui.page("Checking");
    ui.tick("Void Check");
    ui.picture("syssecur-checking");

    ui.click("Password"); // entering and leaving the box keeps the password
    ui.keys("{Tab}");
    // Name and password are accepted in another case than the one typed.
    const auto cara = authenticate(db, "cara", "S3CRET");
    ASSERT_TRUE(cara);
    EXPECT_EQ(cara->initials, "CC");
    EXPECT_EQ(cara->rights, (Rights{Right::EmployeeInterview, Right::PayCalculator, Right::VoidBankCheck}));
    EXPECT_THAT(dump(db), Not(HasSubstr("3cret")));
}

TEST_F(UserAccounts, TwoBoxesOfOneRightMoveTogether)
{
    open(screens::syssecur);
    ui.page("Maintenance");
    ui.tick("Call Service");
    ui.picture("syssecur-maintenance");
    ui.page("Reports");
    // The two boxes stand on different pages but show one right, so the tick made under
    // Maintenance is found here.
    EXPECT_TRUE(ui.isTicked("Staffer Prod. Invoices"));
    ui.tick("Contact Report");
    EXPECT_TRUE(ui.isTicked("Call Service Contact Report"));
    ui.picture("syssecur-reports");
}

TEST_F(UserAccounts, AnotherUsersNameOrInitialsAreRefusedInAnyCaseAndTheStoredOnesStay)
{
    open(screens::syssecur);
    for (const char* box : {"Name", "Initial"}) {
        ui.type(box, "bOB");
        EXPECT_EQ(ui.answer(), "Item is already in the system!");
        EXPECT_EQ(ui.focused(), box);
        // A refused entry is emptied and keeps the cursor. Leaving the empty box then brings the
        // stored value back instead of saving a blank.
        EXPECT_EQ(ui.text(box), "");
        ui.keys("{Tab}");
        EXPECT_EQ(ui.text(box), "Ann");
    }
    EXPECT_THAT(differences(ann, stored(datadict, ann)), IsEmpty());
}

TEST_F(UserAccounts, FindUpperCasesTheNamesAndGoesToTheOneChosen)
{
    open(screens::syssecur);
    // Opening the list is what rewrites the stored names in capitals, Ann's included, though Bob
    // is the one chosen.
    ui.click("Find");
    EXPECT_EQ(ui.title(), "Locate An Item");
    ui.pick("BOB");
    EXPECT_EQ(ui.text("Name"), "BOB");
    ui.click("Find");
    ui.close();
    EXPECT_EQ(ui.text("Name"), "BOB");
    EXPECT_THAT(valuesOf(datadict, &Datadict::name), ElementsAre("ANN", "BOB"));
}

TEST_F(UserAccounts, DeletingTheLastShowsTheFirstAndWithNoneOnlyAddWorks)
{
    open(screens::syssecur);
    // Moves from Ann to Bob, the last record, so that his deletion has to fall back to the first.
    ui.keys("{Ctrl+PgUp}");
    EXPECT_EQ(ui.text("Name"), "Bob");
    EXPECT_EQ(agreeTo("Delete"), "Do you want to delete this record?");
    EXPECT_EQ(ui.text("Name"), "Ann");
    EXPECT_FALSE(authenticate(db, "Bob", "Bob"));

    agreeTo("Delete");
    for (const char* control : {"Delete", "Find", "Name", "Password", "Skills"})
        EXPECT_FALSE(ui.isEnabled(control)) << control;
    EXPECT_TRUE(ui.isEnabled("Add"));
}

TEST_F(UserAccounts, TheOlderFormKeepsColumnsThatGrantNothing)
{
    open(screens::sysadmin);
    ui.picture("sysadmin");
    ui.page("Back Office Security");
    ui.tick("System Administrator");
    ui.picture("sysadmin-back");
    // The tick does reach its column, `w7`, yet the rights worked out from the record are the same
    // as before.
    EXPECT_TRUE(AnyRecord(stored(datadict, ann)).get("w7").flag());
    EXPECT_EQ(rightsOf(stored(datadict, ann)), rightsOf(ann));
}

} // namespace
} // namespace talvs::setup
