/*
 * Exercises logging in and the catalogue of rights. The log-in tests put users into the fixture's
 * database, call authenticate and look at the identity it returns or at the password the row then
 * holds. The catalogue tests walk the tree of pages and count how often each right is offered.
 */
#include "data/rights_catalogue.h"
#include "platform/core/text.h"
#include "support/agency.h"

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Users = AgencyTest;

TEST_F(Users, LogInIgnoresCaseAndBlanksAndGivesTheUsersOwnRights)
{
    const Rights rights{Right::Employees, Right::PayCycle, Right::SystemAdministrator};
    addUser("Boss");
    const Datadict user = addUser("Maria", rights);

    const auto identity = authenticate(db, " mARIA ", " maria ");
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->name, "MARIA");
    EXPECT_EQ(identity->initials, "Mar");
    EXPECT_EQ(identity->rights, rights);
    EXPECT_EQ(datadict.type()[rightColumn(Right::PayCycle)].name, "secur60");

    // Refused are an empty password, another user's, and the user's own in the form in which the
    // row stores it.
    for (const std::string& wrong : {std::string(), std::string("boss"), user.password})
        EXPECT_FALSE(authenticate(db, "Maria", wrong)) << wrong;
}

TEST_F(Users, APasswordHeldAsTextIsAcceptedAndBecomesAHash)
{
    const Datadict user = add(datadict, {.name = "OLD", .password = "Secret"});
    EXPECT_FALSE(authenticate(db, "old", "other"));
    // A failed log-in leaves the text alone; the first successful one replaces it.
    EXPECT_EQ(stored(datadict, user).password, "Secret");

    EXPECT_TRUE(authenticate(db, "old", "SECRET"));
    EXPECT_THAT(upper(stored(datadict, user).password), Not(HasSubstr("SECRET")));
    // This log-in is checked against the replaced form, which must still ignore case.
    EXPECT_TRUE(authenticate(db, "old", "secret"));
}

TEST_F(Users, APasswordThatWasNeverSetDoesNotLookSetAfterALogIn)
{
    const Datadict user = add(datadict, {.name = "NEW"});
    EXPECT_FALSE(authenticate(db, "new", "guess"));
    EXPECT_TRUE(authenticate(db, "new", ""));
    // The empty password is not hashed, since a stored hash would make it look as if one had been
    // set.
    EXPECT_EQ(stored(datadict, user).password, "");
}

TEST_F(Users, ARowLeftBlankLetsNobodyIn)
{
    // The row has every right, so matching a blank name to it would open everything.
    add(datadict, {}, [](Datadict& user) { setRights(user, Rights::all()); });
    EXPECT_FALSE(authenticate(db, "", ""));
    EXPECT_FALSE(authenticate(db, "  ", ""));
}

TEST_F(Users, TheMasterLogInWorksOnlyWhileItIsSet)
{
    EXPECT_FALSE(authenticate(db, "keeper", ""));

    setMasterLogIn(db, "Keeper", "Open Sesame");
    EXPECT_FALSE(authenticate(db, "keeper", "open"));
    const auto master = authenticate(db, "keeper", "open sesame");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->rights, Rights::all());
    EXPECT_EQ(master->initials, "");

    // An empty name and password switch the master log-in off again.
    setMasterLogIn(db, "", "");
    EXPECT_FALSE(authenticate(db, "keeper", "open sesame"));
}

void countBoxes(const std::vector<RightsPage>& pages, std::map<int, int>& boxes)
{
    // Sub-pages add to the same map, so a right offered on two pages at different depths counts as
    // two.
    for (const RightsPage& page : pages) {
        for (const RightBox& box : page.boxes)
            ++boxes[static_cast<int>(box.right)];
        countBoxes(page.subPages, boxes);
    }
}

TEST(RightsCatalogue, OffersEveryRightInUseOnceAndTwoOfThemTwice)
{
    std::map<int, int> boxes;
    countBoxes(rightsCatalogue(), boxes);
    std::map<int, std::vector<int>> byCount;
    // Looking up a right without a box creates a zero, which puts it under byCount[0]. Numbers
    // rise, so each list is already sorted.
    for (int number = 1; number <= rightCount; ++number)
        byCount[boxes[number]].push_back(number);

    EXPECT_THAT(byCount[2], ElementsAre(35, 153));
    EXPECT_THAT(byCount[0], ElementsAre(39, 53, 54, 55, 56, 57, 58, 59, 116, 117, 118, 119, 138, 139, 143, 144, 145,
                                        146, 147, 148, 190, 195, 196));
}

} // namespace
} // namespace talvs
