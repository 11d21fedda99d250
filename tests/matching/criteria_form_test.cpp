/*
 * Drives the search-criteria window of a job order through its pages and checks what reaches the
 * database. The fixture leaves two custom screens, one client and two orders. The tests open the
 * window on the later order, act through ui, and then read back the criteria rows, the printed
 * layouts or the assignments that a search has made. Criteria rows hang on jobno, so rows given to
 * the earlier order show that work on one order leaves the other's alone.
 */
#include "data/code_tables.h"
#include "data/job_criteria.h"
#include "matching/forms/screens.h"
#include "shell/screens/matching.h"
#include "support/office.h"

namespace talvs::matching {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CriteriaFormTest : public OfficeTest {
protected:
    CriteriaFormTest() : OfficeTest(registerScreens)
    {
        // The exact letters and titles checked below need these two screens to be the only ones,
        // so rows already in the table go first.
        db.from(jskill).remove();
        // The captions in s head the sections and those in t name the ticks, counted from zero:
        // LPN is the second tick, so ticking it must set l[1] of the order's copy.
        add(jskill, {.wskill = "A", .title = "Nursing", .s = {"Licenses", "Wards"}, .t = {"RN", "LPN"}});
        add(jskill, {.wskill = "B", .title = "Food & Drink", .s = {"Kitchen"}, .t = {"Line Cook"}});
    }

    void openCriteria() { open(screens::vjobsearch, {order.jobno, "ACME ", "Welder"}); }
    void addScreen(const std::string& title)
    {
        ui.click("Add");
        ui.pick(title);
    }
    /// The third page, whose tab has no caption while the order has no custom screen.
    void toCustomPage()
    {
        ui.page("Clerical");
        ui.keys("{Ctrl+Tab}");
    }
    // Both readers call value(), so the order's row must exist by then; use them after
    // openCriteria, not before.
    Cquery fixed() const { return db.find(cquery, &Cquery::jobno, order.jobno).value(); }
    Jresume switches() const { return db.find(jresume, &Jresume::jobno, order.jobno).value(); }

    // Members are initialised in the order they are declared, so the client must stay above the
    // orders that are made from it.
    const Arcustmr client = addClient("10001", "ACME");
    const Joborder other = addJobOrder(client);
    const Joborder order = addJobOrder(client, [](Joborder& o) { o.title = "Welder"; });
};

TEST_F(CriteriaFormTest, SearchesWithWhatWasJustTypedAndCloses)
{
    // The two employees differ in the welder skill alone, so the one without it must drop out of
    // the search and a single assignment is left.
    addEmployee("1", "WELDER");
    addEmployee("2", "OTHER");
    db.from(pallskill).where(&Pallskill::emp_number, "1").update({{&Pallskill::welder, true}});
    openCriteria();
    EXPECT_EQ(ui.title(), "ACME  --  Welder  --  " + order.jobno);
    ui.tick("Welder");
    ui.tick("Use");
    ui.click("GENERAL weight");
    // The weight is stepped to 2 and Search is pressed later without a Tab, so the value must be
    // stored even though the field was not left by key.
    ui.keys("{Up}{Up}");
    ui.picture("vjobsearch_industrial");
    ui.click("Search");

    EXPECT_THAT(ui.titles(), IsEmpty());
    // Everyone has 11 points for availability, a required skill counts 2, and weight 2 earns a
    // bonus of 16 (20 less twice the weight), which makes 29.
    EXPECT_THAT(valuesOf(prassign, &Prassign::prinum), ElementsAre(11 + 2 + 16));
}

TEST_F(CriteriaFormTest, RightClickOnSearchAsksForTheStatuses)
{
    addEmployee("1", "FREE");
    addEmployee("2", "PLACED", [](Premploy& e) { e.emp_status = status::confirmed; });
    openCriteria();
    ui.page("Resume");
    ui.rightClick("Search");
    // With AVL off and CON on, the available employee is passed over and the confirmed one found.
    // Closing the status window is what starts the search, and the criteria window closes with it.
    ui.tick("AVL", false);
    ui.tick("CON");
    ui.close();

    EXPECT_THAT(ui.titles(), IsEmpty());
    EXPECT_THAT(valuesOf(prassign, &Prassign::emp_number), ElementsAre("2"));
}

TEST_F(CriteriaFormTest, WeightsKeepToTheirRangeAndARightClickClearsThem)
{
    openCriteria();
    ui.click("DRIVING weight");
    // Seven and two steps up would be 9, but this weight stops at 8. The bookkeeping weight below
    // stops at 9, where three steps from 7 would give 10.
    ui.keys("7{Up}{Up}{Tab}");
    ui.page("Clerical");
    ui.click("BOOKKEEPING weight");
    ui.keys("7{Up}{Up}{Up}{Tab}");
    EXPECT_EQ(fixed().pri_7, 8);
    EXPECT_EQ(fixed().pri_b, 9);
    ui.rightClick("BOOKKEEPING weight");
    EXPECT_EQ(ui.text("BOOKKEEPING weight"), "0");
    EXPECT_EQ(fixed().pri_b, 0);
}

TEST_F(CriteriaFormTest, TestsAreAddedOnceScoredAndErased)
{
    add(softskil, {.so_applica = "Sheets"});
    // The same test on the other order must neither stop this order from getting its own row nor
    // vanish when that row is erased.
    add(jsoft, {.jobno = other.jobno}, [](Jsoft& t) { t.softname = "Sheets"; });
    openCriteria();
    ui.page("Clerical");
    // The second round picks a name that the order already has, and the grid must still show one
    // row afterwards.
    for (int time = 0; time < 2; ++time) {
        ui.click("Add");
        ui.pick("Sheets");
    }
    ui.click("Add");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Escape}"); // nothing moved to, nothing added
    ui.grid().type(0, "Int", "70");
    ui.tick("Include in Search");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"Sheets", "0", "70", "0"}));
    EXPECT_TRUE(switches().inctest);
    ui.picture("vjobsearch_clerical");

    ui.click("Del");
    EXPECT_EQ(ui.answer("No"), "Are your sure you want to erase this record?");
    {
        // A second connection holds the row, as another user would. The refusal comes in place of
        // the question, so the lock is tried before the user is asked. The braces release it in
        // time for the last Del.
        const Lock elsewhere = db.connect().lockRow(jsoft, db.find(jsoft, &Jsoft::jobno, order.jobno)->rowId);
        ui.click("Del");
        EXPECT_EQ(ui.answer(), "This query record could not be locked!!!?");
    }
    ui.click("Del");
    ui.answer("Yes");
    EXPECT_THAT(valuesOf(jsoft, &Jsoft::jobno), ElementsAre(other.jobno));
}

TEST_F(CriteriaFormTest, CustomScreensAreAddedFoundAndErased)
{
    openCriteria();
    toCustomPage();
    // The tab's caption is a row of forty dashes while the order has no custom screen, and the tab
    // is disabled; that is why toCustomPage gets there by keyboard.
    EXPECT_FALSE(ui.isEnabled(std::string(40, '-')));
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "There are no skills for this employee!");
    ui.click("Add");
    // Leaving the picker this way, with no row picked, must not create a screen for the order.
    ui.click("Industrial");
    EXPECT_FALSE(db.from(jquery).exists());

    addScreen("Nursing");
    ui.tick("LPN");
    ui.tick("Use");
    ui.type("Section 1 weight", "6");
    ui.picture("vjobsearch_custom");
    addScreen("Food & Drink");
    ui.click("Next");
    EXPECT_TRUE(ui.has("Line Cook"));
    // Adding a screen that the order already has goes back to it with its ticks kept, instead of
    // starting an empty copy.
    addScreen("Nursing");
    EXPECT_TRUE(ui.isTicked("LPN"));
    ui.page("Nursing");
    const Jquery nursing = *db.from(jquery).first();
    // The tick, the Use box and the weight of section 1 land in l[1], include and pri_[0]:
    // captions count from one, the arrays from zero.
    EXPECT_TRUE(nursing.include && nursing.l[1] && nursing.pri_[0] == 6);

    // A right click on Find lists the screens by letter, a plain click by title; hence A, B here
    // and Food & Drink before Nursing below.
    ui.rightClick("Find");
    EXPECT_THAT(ui.grid().column("Letter"), ElementsAre("A", "B"));
    ui.grid().click(ui.grid().rowOf("Food & Drink"));
    // Moving to a row is enough to choose it: Escape here and the close box further down both go
    // to the screen under the cursor.
    ui.keys("{Escape}");
    EXPECT_TRUE(ui.has("Line Cook"));
    ui.click("Find");
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"Food & Drink", "B", order.jobno}, Texts{"Nursing", "A", order.jobno}));
    ui.grid().click(ui.grid().rowOf("Nursing"));
    ui.close();
    EXPECT_TRUE(ui.has("LPN"));
    ui.click("Find");
    ui.pick("Food & Drink");
    {
        // The lock that stops the erasing is on the order's own row, not on the screen's row in
        // jquery.
        const Lock elsewhere = db.connect().lockRow(joborder, order.rowId);
        ui.click("Del");
        EXPECT_EQ(ui.answer(), "This query record could not be locked!!!?");
    }
    ui.click("Del");
    ui.answer("Yes");
    // With the shown screen erased, the window falls back to the one that is left.
    EXPECT_TRUE(ui.has("LPN"));
    EXPECT_THAT(valuesOf(jquery, &Jquery::wskill), ElementsAre("A"));
}

TEST_F(CriteriaFormTest, KeywordsZipsAndListsAreStoredAtOnce)
{
    add(addskill, {.sname = "Notary"});
    add(prcities, {.city = "Paoli"});
    openCriteria();
    ui.page("Resume");
    ui.type("Keyword 30", "payroll");
    ui.tick("Keyword 30 used");
    ui.tick("Use");
    ui.picture("vjobsearch_resume");

    ui.page("Misc");
    // The box labelled 8 is zip[7], and the letters are stored in capitals. The range takes zip[8]
    // for its start and zip0 for its end.
    ui.type("8", "k1a");
    ui.type("From", "193");
    ui.type("To", "194");
    ui.tick("Trans.");
    // Boxes 1 and 3 set inczip and inccity; inctitle, whose box is not ticked, must stay false.
    ui.tick({"Use", 1});
    ui.tick({"Use", 3});
    ui.click({"Add", 1});
    ui.pick("Notary");
    // The right click opens a window on the date, and closing it as it stands leaves today's date
    // in jtitle.
    ui.grid(1).rightClick(0, "Exp. Date");
    ui.close();
    ui.click({"Add", 2});
    ui.pick("Paoli");
    ui.picture("vjobsearch_misc");
    ui.close();

    const Jresume row = switches();
    EXPECT_TRUE(row.p[29] == "payroll" && row.c[29] && row.include && row.inczip && !row.inctitle && row.inccity);
    const Joborder now = stored(joborder, order);
    EXPECT_THAT((Texts{now.zip[7], now.zip[8], now.zip0}), ElementsAre("K1A", "193", "194"));
    EXPECT_TRUE(now.car);
    EXPECT_THAT(valuesOf(jtitle, &Jtitle::date), ElementsAre(today));
    EXPECT_THAT(valuesOf(jcity, &Jcity::city), ElementsAre("Paoli"));
}

TEST_F(CriteriaFormTest, NamePickersGiveTheRowMovedToHoweverClosed)
{
    add(softskil, {.so_applica = "Sheets"});
    add(softskil, {.so_applica = "Typing"});
    add(addskill, {.sname = "Bilingual"});
    add(addskill, {.sname = "Notary"});
    add(prcities, {.city = "Media"});
    add(prcities, {.city = "Paoli"});
    openCriteria();
    // The first row is moved to by a click, the second by the arrow key.
    const auto choose = [this](const std::string& page, const Called& button, const std::string& closing) {
        ui.page(page);
        ui.click(button);
        EXPECT_FALSE(ui.has("Cancel"));
        if (closing == "close box")
            ui.grid().click(0), ui.close();
        else
            ui.keys("{Down}" + closing);
    };
    // Each pass adds one row to each of the three tables: the first name by the close box, the
    // second by Escape.
    for (const std::string& closing : {"close box", "{Escape}"}) {
        choose("Clerical", "Add", closing);
        choose("Misc", {"Add", 1}, closing);
        choose("Misc", {"Add", 2}, closing);
    }
    EXPECT_THAT(valuesOf(jsoft, &Jsoft::softname), ElementsAre("Sheets", "Typing"));
    EXPECT_THAT(valuesOf(jtitle, &Jtitle::title), ElementsAre("Bilingual", "Notary"));
    EXPECT_THAT(valuesOf(jcity, &Jcity::city), ElementsAre("Media", "Paoli"));
}

TEST_F(CriteriaFormTest, PrintsSixLayoutsOfThisOrder)
{
    add(cquery, {.jobno = order.jobno, .includei = true, .pri_1 = 2, .pri_x = 1}, [](Cquery& q) {
        q.welder = q.mechanic = q.cdl = true;
        q.wpm_s = 40, q.wpm_p = 5, q.ten_s = 8000, q.spelling = 3;
    });
    add(jresume, {.jobno = order.jobno, .p = {"MIG"}, .c = {true}, .inccity = true});
    add(jsoft, {.jobno = order.jobno}, [](Jsoft& t) { t.softname = "Sheets", t.scrg = 70; });
    // Each custom screen is copied to the order by field name, then given its first tick and
    // weight 3 for its first section, which prints as "Kitchen 3 Line Cook".
    for (const Jskill& screen : db.from(jskill).all())
        add(jquery, copyByName<Jquery>(screen),
            [&](Jquery& q) { q.jobno = order.jobno, q.l[0] = true, q.pri_[0] = 3; });
    add(jtitle, {.jobno = order.jobno, .title = "Notary", .date = today});
    add(jcity, {.jobno = order.jobno, .city = "Paoli"});
    add(jcity, {.jobno = other.jobno, .city = "Media"});
    db.from(joborder).update({{element(&Joborder::zip, 1), "191"}});
    openCriteria();
    ui.click("Print");
    ui.click("Printer");

    EXPECT_THAT(printed.layouts(), ElementsAre("jobisk1", "jobsoft", "jobquery", "jobresum", "jobopt", "jobcity"));
    EXPECT_EQ(printed.of("jobisk1").line("GENERAL"), "GENERAL 2 Welder, Mechanic");
    // The CDL tick is set but pri_7 was left without a weight, so the section prints as excluded
    // although a skill in it is asked for.
    EXPECT_EQ(printed.of("jobisk1").line("DRIVING"), "DRIVING Excluded CDL");
    EXPECT_EQ(printed.of("jobisk1").line("TEST RESULTS"), "TEST RESULTS 1 WPM: speed 40, 5%");
    EXPECT_EQ(printed.of("jobsoft").line("Sheets"), "Sheets 0 70 0");
    EXPECT_EQ(printed.of("jobquery").line("Kitchen"), "Kitchen 3 Line Cook");
    EXPECT_EQ(printed.of("jobresum").line("MIG"), "MIG Yes");
    EXPECT_EQ(printed.of("jobopt").line("Notary"), "Notary 03/11/2026");
    // The city of the other order must stay off the page.
    EXPECT_THAT(printed.of("jobcity").text, AllOf(HasSubstr("Paoli"), Not(HasSubstr("Media")), HasSubstr("(used)")));
}

TEST_F(CriteriaFormTest, RefusesAnUnknownOrder)
{
    open(screens::vjobsearch, {"99999-0001"});
    EXPECT_THAT(ui.answer(), HasSubstr("99999-0001"));
    // A refused order must leave no criteria row behind.
    EXPECT_FALSE(db.from(cquery).exists());
}

} // namespace
} // namespace talvs::matching
