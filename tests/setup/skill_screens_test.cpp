/*
 * Tests the form that maintains skill screens, the list from which other areas choose one, and the
 * scoring of test results against requirements. The form tests share three stored screens, A, B
 * and D, and start on A. They act through the buttons and then read the table, the printed text or
 * the mail draft. The scoring test at the end uses no fixture and calls `gesoft` directly with
 * plain vectors.
 */
#include "data/settings.h"
#include "data/skill_screens.h"
#include "platform/core/files.h"
#include "setup/setup_test.h"
#include "setup/testing_skills.h"

namespace talvs::setup {
namespace {

class SkillScreens : public SetupTest {
protected:
    SkillScreens()
    {
        // C stays free, which gives Add a gap to offer between B and D. Element 20 lies well past
        // the first six items, so a printout must go on over the empty ones to reach "Certified".
        add(jskill, {.wskill = "A", .title = "FORK LIFT", .s = {"TRUCKS", "", "LICENCES"}}, [](Jskill& screen) {
            screen.t = {"Sit-down", "Stand-up", "Reach truck", "Order picker", "Pallet jack", "Clamp"};
            screen.t[20] = "Certified";
        });
        add(jskill, {.wskill = "B", .title = "Nursing"});
        add(jskill, {.wskill = "D", .title = "KITCHEN"});
        open(screens::nquery);
    }
};

TEST_F(SkillScreens, AddOffersTheFirstFreeLetterAndTheScreenIsTypedStraightIn)
{
    ui.picture("nquery");
    agreeTo("Add");
    ui.picture("addjtype");
    EXPECT_FALSE(ui.isEnabled("A - FORK LIFT"));
    ui.close();
    EXPECT_EQ(ui.title(), "Select a Skill Type");
    // EXIT accepts the letter on offer, C. The cursor is then in the title, so the keys that
    // follow need no click first.
    ui.click("EXIT");
    ui.keys("  welding{Tab}methods{Tab}Arc{Tab}");
    ui.type("Item 60", "Last");

    // Title and heading lose their outer blanks and go to capitals, so "  welding" is stored as
    // WELDING, whereas the item Arc stays as typed. Item 60 on screen is `t[59]`.
    const Jskill added = db.find(jskill, &Jskill::wskill, "C").value();
    EXPECT_THAT((Texts{added.title, added.s[0], added.t[0], added.t[59]}),
                ElementsAre("WELDING", "METHODS", "Arc", "Last"));

    agreeTo("Add");
    ui.doubleClick("Q");
    EXPECT_EQ(ui.text("Code"), "Q");
}

TEST_F(SkillScreens, ALetterIsNeverGivenTwice)
{
    agreeTo("Add");
    // The dialog already offers C when these records appear behind it. D is skipped because the
    // fixture stored it: 3 + 23 records use up all 26 letters.
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (letter != 'D')
            add(jskill, {.wskill = {letter}});
    }
    ui.click("EXIT");
    EXPECT_THAT(ui.answer(), HasSubstr("just taken the letter C"));

    // With no letter left, the same steps add nothing and the form shows A.
    agreeTo("Add");
    ui.click("EXIT");
    EXPECT_EQ(db.from(jskill).count(), 26);
    EXPECT_EQ(ui.text("Code"), "A");
}

TEST_F(SkillScreens, ADuplicateTitleKeepsTheUserInTheBox)
{
    // Neither the leading blank nor the case counts in the comparison, so this equals "Nursing" of
    // screen B.
    ui.type("Title", " nursing");
    EXPECT_EQ(ui.answer(), "This is a duplicate entry");
    EXPECT_EQ(ui.focused(), "Title");
    EXPECT_EQ(db.find(jskill, &Jskill::wskill, "A")->title, "FORK LIFT");
}

TEST_F(SkillScreens, FindAndDelete)
{
    ui.click("Find");
    ui.pick("Nursing");
    // Closing the list without choosing leaves the form on B.
    ui.click("Find");
    ui.close();
    EXPECT_EQ(ui.text("Code"), "B");
    agreeTo("Del");
    EXPECT_EQ(ui.text("Code"), "A");
    EXPECT_THAT(valuesOf(jskill, &Jskill::wskill), ElementsAre("A", "D"));
}

TEST_F(SkillScreens, ListPrintsAllScreensAndPrintTheOneShown)
{
    EXPECT_EQ(preview("List").line("KITCHEN"), "D KITCHEN");
    const std::string text = preview("Print").text;
    for (const char* part : {"FORK LIFT", "TRUCKS", "Stand-up", "LICENCES", "Certified"})
        EXPECT_THAT(text, HasSubstr(part));
    EXPECT_THAT(text, Not(HasSubstr("KITCHEN")));
}

TEST_F(SkillScreens, ExportMailsTheScreenAsATableFile)
{
    db.set(maker::applicationMailbox, "forms@example.com");
    changeCompany([](Prclient& company) { company.l_name = "North Side"; });
    ui.click("Export");
    const MailDraft mail = desktop.mails().at(0);
    EXPECT_THAT(mail.to, ElementsAre("forms@example.com"));
    EXPECT_EQ(mail.subject, "Zentrafolio Application Request");
    EXPECT_THAT(mail.body, HasSubstr("Standard App ,  Wskill: A ,  Title: FORK LIFT<br>"));
    EXPECT_THAT(mail.attachments, ElementsAre("ZentrafolioApp_North_Side_FORK_LIFT.dbf"));
    EXPECT_THAT(readFile(homeFolder / mail.attachments.at(0)), HasSubstr("Reach truck"));

    // The body is HTML, so the angle brackets are escaped there. In the file name the slash and
    // both brackets become underscores: "../<B>" turns into "..__B_".
    ui.type("Title", "../<B>");
    ui.click("Export");
    EXPECT_THAT(desktop.mails().at(1).body, HasSubstr("../&lt;B&gt;"));
    EXPECT_TRUE(exists(homeFolder / "ZentrafolioApp_North_Side_..__B_.dbf"));

    desktop.removePrograms();
    ui.click("Export");
    EXPECT_EQ(ui.answer(), "No mail program could be started.");
}

TEST_F(SkillScreens, WithoutTheRightExportOnlyMakesAnOffer)
{
    db.set(maker::salesTelephone, "555-0199");
    revoke(Right::DownloadWebApplications);
    ui.click("Export");
    EXPECT_EQ(ui.message().title, "Web Ad Approval");
    EXPECT_THAT(ui.answer(), HasSubstr("Sales Team at 555-0199"));
    EXPECT_THAT(desktop.opened(), IsEmpty());
}

TEST_F(SkillScreens, OtherAreasPickAScreenByTitle)
{
    ui.close();
    Pick picked;
    run([&] { picked = station.call(screens::afjobskil); });
    // The order is that of the titles, not the letters: FORK LIFT, KITCHEN, Nursing.
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("A", "D", "B"));
    ui.pick("KITCHEN");
    EXPECT_EQ(picked, (Picked{"D", "KITCHEN"}));
}

TEST(TestingSkills, ScoreTheRequiredLevelOfEachGradeReached)
{
    const auto test = [](const char* name, int beginner, int intermediate, int advanced) {
        return TestScores{.softname = name, .scrm = beginner, .scrg = intermediate, .scra = advanced};
    };
    const std::vector held{test("Typing", 90, 50, 40), test("Typing", 99, 99, 99)};

    // Held 90 reaches 80 and held 50 reaches 50, so the required levels count: 80 + 50 + 0, plus 5
    // from the last argument, is 135. The nameless row adds nothing.
    EXPECT_EQ(gesoft(std::vector{test("Typing", 80, 50, 0), test("", 9, 9, 9)}, held, {5}), (Standing{135, true}));
    // Held 50 misses 60, which leaves 80 + 30 = 110 and clears the flag. The second Typing row,
    // with 99 throughout, would have reached it, so the first row of a name is the one used.
    EXPECT_EQ(gesoft(std::vector{test("Typing", 80, 60, 30)}, held), (Standing{110, false}));
    // A test that is not held fails even when it requires 0 in all three grades.
    EXPECT_EQ(gesoft(std::vector{test("Filing", 0, 0, 0)}, held), (Standing{0, false}));
    // Names match with trailing blanks ignored on either side, but not leading ones.
    EXPECT_EQ(gesoft(std::vector{test("Typing   ", 80, 50, 0)}, held), (Standing{130, true}));
    EXPECT_EQ(gesoft(std::vector{test("Typing", 80, 50, 0)}, std::vector{test("Typing  ", 90, 50, 40)}),
              (Standing{130, true}));
    EXPECT_EQ(gesoft(std::vector{test(" Typing", 80, 50, 0)}, held), (Standing{0, false}));
}

} // namespace
} // namespace talvs::setup
