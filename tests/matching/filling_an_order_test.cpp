// A job order's way through the real windows of all the areas that it touches.

#include "app/screens.h"
#include "data/skills.h"
#include "shell/screens/joborders.h"
#include "support/office.h"

namespace talvs::matching {
namespace {

using testing::ElementsAre;

// An order with its client, and a second pair made before it, so that opening by client number has
// to find the right order and not simply the first.
class FillingAnOrder : public OfficeTest {
protected:
    // The buttons of the order lead into other areas, so the screens of all of them must be
    // registered, not just those of matching.
    FillingAnOrder() : OfficeTest(registerAllScreens) {}

    // The skills go in by an update, which relies on addEmployee having made the pallskill row.
    void hire(const std::string& number, const std::string& name, const std::vector<Assignment>& skills)
    {
        addEmployee(number, name);
        db.from(pallskill).where(&Pallskill::emp_number, number).update(skills);
    }
    /// Closes the window that a button of the order has opened, which must show the text.
    void expectWindowShowing(const std::string& text)
    {
        // Two titles mean the order's window and the one just opened. Closing the upper one brings
        // the order back for the next step.
        EXPECT_EQ(ui.titles().size(), 2U);
        EXPECT_TRUE(ui.shows(text) || ui.title().find(text) != std::string::npos) << ui.title() << " lacks " << text;
        ui.close();
    }

    const Arcustmr other = addClient("10001", "ABLE FREIGHT");
    const Arcustmr client = addClient("10002", "BELL STEEL");
    const Joborder unrelated = addJobOrder(other);
    const Joborder order = addJobOrder(client);
};

TEST_F(FillingAnOrder, SearchesConfirmsAndReachesTheRecords)
{
    hire("111111111", "ADAMS, ANN", {{&Pallskill::welder, true}});
    hire("222222222", "BAKER, BOB", {{&Pallskill::welder, true}, {&Pallskill::mechanic, true}});
    // Lacks the required welder skill, so this employee must not appear in the grid.
    hire("333333333", "COLE, CY", {{&Pallskill::mechanic, true}});
    open(screens::joborder, {client.number});

    ui.click("SEARCH");
    ui.tick("Welder");
    ui.tick("Use");
    ui.type("GENERAL weight", "1");
    ui.click("Search");
    EXPECT_THAT(ui.grid().column("NAME"), ElementsAre("BAKER, BOB", "ADAMS, ANN"));
    // Availability gives 11, the required welder 2 and weight 1 a bonus of 18, together 31. The
    // extra mechanic skill adds 1 for 32, and the higher score is listed first.
    EXPECT_THAT(valuesOf(prassign, &Prassign::prinum), ElementsAre(32, 31));

    // Row 1 is the lower score. Once confirmed it moves to the top, so the same row number means
    // the other employee from here on.
    ui.grid().click(1, "J");
    ui.click("CON");
    ui.click("Ok");
    EXPECT_THAT(ui.grid().column("NAME"), ElementsAre("ADAMS, ANN", "BAKER, BOB"));
    EXPECT_EQ(ui.text("Confirmed"), "1");

    ui.grid().doubleClick(1, "NAME");
    expectWindowShowing("BAKER, BOB");
    ui.keys("{Left}{Left} ");
    expectWindowShowing("BAKER, BOB");
    for (const char* button : {"Record", "Dept", "Cal"}) {
        ui.click(button);
        expectWindowShowing("BELL STEEL");
    }

    // Opening the criteria and closing them without a search must keep the order and both of its
    // assignments.
    ui.click("SEARCH");
    ui.click("Close");
    EXPECT_EQ(ui.text("Order #"), order.jobno);
    EXPECT_EQ(ui.grid().count(), 2);
}

} // namespace
} // namespace talvs::matching
