/*
 * Fills in a few contact notes, ticks kinds of work on the getavltp screen and checks which notes
 * reach the contact list. Each note in the fixture tries one condition: date, letter case, part of
 * a word or the employee's status. The ticks outlive the screen, so the second test also finds
 * them in another report's type dialog.
 */
#include "data/skill_screens.h"
#include "reports_office.h"

// The availability list: the contacts of available employees whose notes mention a ticked kind of work.
namespace talvs::reports {
namespace {

class Availability : public ReportsOffice {
protected:
    void SetUp() override
    {
        add(jskill, {.wskill = "A", .title = "FORKLIFT"});
        add(jskill, {.wskill = "B", .title = "welding"}); // typed in lower case: never matches
        contact(ann, today - 1, "09:00:00", "Available for clerical work.");
        contact(ann, today - 2, "10:00:00", "Drives FORKLIFTS and cranes"); // part of a longer word
        contact(ann, today - 10, "10:00:00", "Forklift, before the range");
        // The words "confirmed elsewhere" are just a marker to search for. Bob's status decides:
        // the first test sets it to CON and loses this note, the second leaves it and finds the
        // note.
        contact(bob, today, "11:00:00", "Clerical and forklift, but confirmed elsewhere");
        // Listed through INDUSTRIAL, not through welding, which shows that lower case in a note
        // does not prevent a match.
        contact(cal, today, "12:00:00", "can do welding and industrial cleaning");
    }

    // Initialised after the base class and before SetUp() runs, which already needs it for a
    // contact.
    Premploy cal = addEmployee("100000003", "CARTER, CAL");
    void start()
    {
        ui.click("START");
        onScreen();
    }
};

TEST_F(Availability, TicksMarkTheNotesThatMentionTheirTitles)
{
    change(premploy, bob, [](Premploy& e) { e.emp_status = "CON"; });
    open(screens::getavltp);
    EXPECT_EQ(ui.title(), "Available Skill Titles");
    EXPECT_TRUE(ui.shows("A - FORKLIFT"));
    EXPECT_TRUE(ui.shows("C -"));
    EXPECT_EQ(ui.text("From"), (today - 6).text());
    ui.picture("getavltp");
    ui.click("Select All");
    EXPECT_TRUE(ui.isTicked("A - FORKLIFT"));
    EXPECT_TRUE(ui.isTicked("2 - INDUSTRIAL"));
    EXPECT_FALSE(ui.isTicked("C -")) << "a letter without a screen";
    start();
    const PrintCapture::Printout& list = printed.of("contact");
    EXPECT_THAT(list.text, AllOf(HasSubstr("Available for clerical work."), HasSubstr("Drives FORKLIFTS"),
                                 HasSubstr("industrial cleaning"), Not(HasSubstr("before the range")),
                                 Not(HasSubstr("confirmed elsewhere"))));
    // Two of Ann's notes and Cal's one; her third is older than the six days the range goes back.
    EXPECT_EQ(list.line("Contacts:"), "Contacts: 3");
    EXPECT_FALSE(ui.window()) << "START ends the screen";
    EXPECT_EQ(station.reportDates, (DateRange{today - 6, today}));
}

TEST_F(Availability, OnlyTheTickedKindsCountAndTheTicksAreGetjtyps)
{
    open(screens::getavltp);
    ui.click("Select None");
    ui.tick("1 - CLERICAL");
    ui.tick("B - welding");
    // A box without a title must match nothing; if it matched every note, the FORKLIFTS one would
    // be listed too.
    ui.tick("C -");
    start();
    const PrintCapture::Printout& list = printed.of("contact");
    EXPECT_THAT(list.text, AllOf(HasSubstr("Available for clerical work."), HasSubstr("confirmed elsewhere"),
                                 Not(HasSubstr("FORKLIFTS")), Not(HasSubstr("welding"))));

    // The same ticks open the type dialog of the other reports.
    open(screens::actjobs);
    EXPECT_TRUE(ui.isTicked("1 - CLERICAL"));
    EXPECT_FALSE(ui.isTicked("A - FORKLIFT"));
    ui.close();
    ui.close(); // the period
    ui.close(); // and the print target

    // Every box unticked: nothing is marked.
    open(screens::getavltp);
    ui.click("Select None");
    start();
    EXPECT_THAT(printed.of("contact").text, HasSubstr("No available employee's contact mentions the work sought."));
}

} // namespace
} // namespace talvs::reports
