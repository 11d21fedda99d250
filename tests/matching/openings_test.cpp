/*
 * Checks the lists of openings, the openings report and automatic matching, which all ask first
 * for the types of work. The fixture's orders each differ in one respect that decides whether they
 * are listed. A picker runs as a call that ends when its window closes, and its result lands in
 * answer, which the tests compare with the chosen order or with the value passed in.
 */
#include "data/job_criteria.h"
#include "data/skill_screens.h"
#include "matching/forms/screens.h"
#include "shell/screens/matching.h"
#include "support/office.h"

namespace talvs::matching {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OpeningsTest : public OfficeTest {
protected:
    OpeningsTest() : OfficeTest(registerScreens) {}

    void chooseClerical()
    {
        ui.tick("1 - CLERICAL");
        ui.close();
    }
    // Returns with the list still open, so the picker is captured by value. The call sets answer
    // later, when the list closes; "given" coming back means that nothing was chosen.
    void pickWith(ScreenKey<std::string, std::string> picker)
    {
        run([this, picker] { answer = station.call(picker, "given"); });
        chooseClerical();
    }

    // With clerical chosen, an order with an empty type is still listed, while an industrial one,
    // one without a skill code and a closed one are not. SECRET sorts before ZENITH, so the
    // restricted order heads the list for those who may see it.
    const Arcustmr zenith = addClient("10001", "ZENITH");
    const Arcustmr secret = addClient("10002", "SECRET", [](Arcustmr& c) { c.location = "RESTRICTED"; });
    const Joborder titled = addJobOrder(zenith, [](Joborder& o) { o.title = "File Clerk", o.empneed = 3; });
    const Joborder restricted = addJobOrder(secret);
    const Joborder closed = addJobOrder(secret, [](Joborder& o) { o.openings = false, o.emphave = 4; });
    const Joborder industrial = addJobOrder(zenith, [](Joborder& o) { o.qtype = skill_type::industrial; });
    const Joborder untyped = addJobOrder(zenith, [](Joborder& o) { o.qtype = ""; });
    const Joborder unskilled = addJobOrder(zenith, [](Joborder& o) { o.skillcode = ""; });
    std::string answer;
};

TEST_F(OpeningsTest, PickersListTheChosenTypesByClient)
{
    pickWith(screens::locjob);
    EXPECT_EQ(ui.title(), "Current Openings");
    EXPECT_THAT(ui.grid().column("Job Number"), ElementsAre(restricted.jobno, titled.jobno, untyped.jobno));
    EXPECT_EQ(ui.grid().row(1), (Texts{"ZENITH", titled.jobno, "File Clerk", titled.startdate.text()}));
    ui.picture("locjob");
    ui.pick("File Clerk");
    EXPECT_EQ(answer, titled.jobno);

    pickWith(screens::inqjob_not);
    EXPECT_EQ(ui.title(), "Job Orders Not In Openings List");
    EXPECT_THAT(ui.grid().column("Job Number"), ElementsAre(closed.jobno));
    ui.close();
    EXPECT_EQ(answer, "given");
}

TEST_F(OpeningsTest, RestrictedClientsAreHiddenWithoutTheRight)
{
    revoke(Right::ViewStaff);
    pickWith(screens::inqjob);
    EXPECT_THAT(ui.grid().column("Client"), ElementsAre("ZENITH", "ZENITH"));
    ui.close();
    pickWith(screens::locjob_not);
    // The one closed clerical order belongs to the restricted client, so without the right nothing
    // is left to list.
    EXPECT_EQ(ui.answer(), "No Joborders for the selected type - returning to program!");
    EXPECT_EQ(answer, "given");
}

TEST_F(OpeningsTest, AnOrderClosedMeanwhileIsNotChosen)
{
    pickWith(screens::locjob);
    // The order is closed through another connection while the list still shows it, so the choice
    // must be checked against the database and not the list.
    db.connect().from(joborder).where(&Joborder::jobno, titled.jobno).update({{&Joborder::openings, false}});
    ui.pick("File Clerk");
    EXPECT_EQ(answer, "given");
}

TEST_F(OpeningsTest, ReportRecountsEveryOrderAndPrintsRestrictedClientsToo)
{
    revoke(Right::ViewStaff);
    const Premploy person = addEmployee("1", "ONE");
    // Two CON, one INT and three LPM give the 2 1 3 at the end of the printed line; ACC and AVL
    // are in none of these. The 3 before them is empneed.
    for (const char* code : {"CON", "CON", "INT", "LPM", "LPM", "LPM", "ACC", "AVL"})
        addAssignment(person, titled, [&](Prassign& a) { a.emp_status = code; });
    addAssignment(person, industrial);
    // This order's count is already right, so the report has nothing to write to it and must get
    // through despite the lock.
    const Lock upToDate = db.connect().lockRow(joborder, untyped.rowId);

    open(screens::openrept);
    chooseClerical();
    ui.click("Screen");
    // In order of creation: the two confirmed, then a stale 4 on the closed order put back to 0,
    // and 1 for the industrial order, although only clerical was chosen for the report.
    EXPECT_THAT(valuesOf(joborder, &Joborder::emphave), ElementsAre(2, 0, 0, 1, 0, 0));
    EXPECT_THAT(printed.last().line("File Clerk"), HasSubstr("12.00 18.00 3 2 1 3"));
    EXPECT_THAT(printed.last().text, AllOf(HasSubstr("SECRET"), HasSubstr("Openings: 3")));
}

TEST_F(OpeningsTest, AutomaticMatchingAsksForAnOpeningWhenGivenNone)
{
    addEmployee("1", "ONE");
    // The criteria require no skill, so an employee without any still qualifies and is assigned to
    // the opening picked.
    add(cquery, {.jobno = titled.jobno, .includei = true, .pri_1 = 1});
    open(screens::doiquery);
    chooseClerical();
    ui.pick("File Clerk");
    EXPECT_THAT(valuesOf(prassign, &Prassign::jobno), ElementsAre(titled.jobno));
}

} // namespace
} // namespace talvs::matching
