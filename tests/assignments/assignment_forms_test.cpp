/*
 * Drives the assignment form and the assignment list of one employee as a clerk would, through ui,
 * and then compares what the boxes show with what the database holds. The fixture stores an
 * employee with two assignments on orders of different clients; most tests open one of the two
 * windows on them, type, click and answer messages, and read the rows again. A lock taken on a
 * second connection plays another user. The form and the list share many commands but differ in
 * their side effects, so several tests take the same steps in both. The last two tests run the
 * status picker and the placement prompt on their own.
 */
#include "assignments/forms/screens.h"
#include "assignments/widgets/placement.h"
#include "employees/widgets/pickers.h"
#include "platform/printing/layout/library.h"
#include "shell/screens/assignments.h"
#include "shell/screens/clients.h"
#include "shell/screens/joborders.h"
#include "shell/screens/timecards.h"
#include "support/office.h"

namespace talvs::assignments {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Members are set up in the order of their declaration, so ann and both orders must stand before
// the assignments that use them. ann starts as confirmed, which is why a re-assignment is refused
// until a test makes her available.
class AssignmentForms : public OfficeTest {
protected:
    AssignmentForms() : OfficeTest(registerScreens) {}

    // Without a job number and a row the form opens on the employee's first assignment.
    void openForm(const std::string& jobno = {}, RowId row = 0)
    {
        open(screens::assign, {ann.emp_number, ann.emp_name, jobno, row});
    }
    void openList() { open(screens::assignb, {ann.emp_number, ann.emp_name}); }
    // Reads the first assignment from the database again; the member first keeps the values it had
    // when the fixture stored it.
    Prassign now() const { return stored(prassign, first); }

    Premploy ann = addEmployee("111111111", "ADAMS, ANN", [](Premploy& row) { row.emp_status = status::confirmed; });
    Joborder order = addJobOrder(addClient("10001", "ACME TOOL WORKS"));
    Joborder laterOrder = addJobOrder(addClient("10002", "BAKER FOODS"));
    Prassign first = addAssignment(ann, order);
    Prassign second = addAssignment(ann, laterOrder);
};

TEST_F(AssignmentForms, OpensOnTheAssignmentAskedForAndStopsAtTheEnds)
{
    openForm(laterOrder.jobno);
    EXPECT_EQ(ui.title(), "Assignments  --  ADAMS, ANN -- # " + std::to_string(second.record_id));
    ui.picture("assign");
    // second is the last assignment, so Next leaves the form on it; the second Previous below does
    // the same at the first one.
    ui.click("Next");
    EXPECT_EQ(ui.text("Client"), "BAKER FOODS");
    ui.click("Previous");
    ui.click("Previous");
    EXPECT_EQ(ui.text("Client"), "ACME TOOL WORKS");
    ui.close();
    openForm({}, second.rowId);
    EXPECT_EQ(ui.text("Client"), "BAKER FOODS");
    ui.close();
    // No assignment is on this order number, and the form falls back to the first one.
    openForm("99999-0001");
    EXPECT_EQ(ui.text("Client"), "ACME TOOL WORKS");
}

TEST_F(AssignmentForms, OnlyTheFirstEndDateEndsTheAssignment)
{
    // The days that an assignment must exceed before its end marks the employee as unemployed. The
    // end typed below lies more than five days after the start, so the flag is set.
    station.options.lump = 5;
    openForm();
    ui.type("End Date", "03/10/2026");
    EXPECT_EQ(ui.text("Status"), "FIN");
    EXPECT_EQ(stored(premploy, ann).emp_status, "AVL");
    EXPECT_TRUE(stored(premploy, ann).unemp);

    // With a status chosen again, a second end date is stored but no longer sets FIN or the
    // employee's status. It lies before the start date, which brings a warning and not a refusal.
    // The -10,000 in prinum comes from the choice of T/H, as 90,000 comes from CON.
    ui.choose("Status", "T/H");
    ui.type("End Date", "01/01/2026");
    EXPECT_EQ(ui.answer(), "Startdate is greater then enddate");
    EXPECT_EQ(now().enddate, Date(2026, 1, 1));
    EXPECT_EQ(now().emp_status, "T/H");
    EXPECT_EQ(now().prinum, -10'000);

    ui.click("Next");
    // The right click opens a window over the form, and closing that window leaves today in the
    // box. It is the first end date of this second assignment, so it ends it.
    ui.rightClick("End Date");
    ui.close();
    EXPECT_EQ(stored(prassign, second).enddate, today);
    EXPECT_EQ(stored(prassign, second).emp_status, "FIN");

    // Confirming clears the unemployment flag that the ending set, so the toggle after it has a
    // cleared flag to set again.
    ui.rightClick("Status");
    ui.click("CON");
    EXPECT_FALSE(stored(premploy, ann).unemp);
    ui.rightClick("Unemployment flag");
    EXPECT_EQ(ui.answer("OK"), "Do you want to toggle the unemployment flag?");
    EXPECT_TRUE(stored(premploy, ann).unemp);

    // An emptied start date does not let the focus leave its box.
    ui.type("Start Date", "");
    EXPECT_EQ(ui.focused(), "Start Date");
}

TEST_F(AssignmentForms, TheMarkupConfirmedAsItOpenedLeavesTheBillRate)
{
    // Markups that could not be typed: above 999, below 0, between 999 and 999.99.
    struct Case {
        Decimal pay, bill;
        std::string caption;
    };
    // Each caption is bill / pay - 1 in percent: 109.95 / 10 - 1 gives 999.50%. Were the prompt to
    // store the nearest markup it accepts, 999, the bill rate would drop to 109.90.
    const Case cases[] = {{100, 5'000, "4900.00%"}, {20, 15, "-25.00%"}, {10, 109.95_d, "999.50%"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        // The update has no condition and changes both assignments. It comes before the form is
        // opened, which then shows the new rates.
        db.from(prassign).update({{&Prassign::pay, each.pay}, {&Prassign::bill, each.bill}});
        openForm();
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.click("Markup");
        ui.keys("{Enter}");
        EXPECT_EQ(now().bill, each.bill);
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.close();
    }
}

TEST_F(AssignmentForms, ButtonsSetTheRateSkillTypeAccountAndStaffer)
{
    // Gives the staffer list a name to pick.
    addUser("PAT");
    openForm();
    ui.type("Pay", "10");
    ui.type("Bill", "12.50");
    EXPECT_EQ(ui.text("Markup"), "25.00%");
    // 12.50 on 10 is a markup of 25%; typing 40 over it makes the bill rate 10 * 1.40 = 14.
    ui.click("Markup");
    ui.keys("40{Enter}");
    EXPECT_EQ(now().bill, 14);

    ui.rightClick("Skill Code");
    ui.pick("WHSE");
    ui.click("Client Type");
    ui.click("Industrial");
    EXPECT_EQ(ui.text("Client Type"), "Industrial");
    // A right click empties the account. Joining number and name checks both at once, as the sum
    // is empty only when both are.
    ui.rightClick("Invoice Type");
    EXPECT_EQ(now().lednum + now().ledname, "");
    ui.click("Invoice Type");
    ui.pick("8000");
    EXPECT_EQ(ui.text("Invoice Type"), "8000 -- Staffing Sales");
    ui.rightClick("Staffer");
    ui.pick("PAT");
    // Closing the window that this opens puts today's date in the reference, as the comparison
    // below shows.
    ui.rightClick("Invoice Reference Info");
    ui.close();
    const Prassign row = now();
    EXPECT_EQ(std::tie(row.skillcode, row.tookit, row.reference), std::tuple("WHSE", "PAT", "03/11/2026"));
}

TEST_F(AssignmentForms, CommentsThatSomeoneElseHoldsAreNotEntered)
{
    // The lock is taken on a connection of its own, so the form meets it as another user's.
    const Database other = db.connect();
    const Lock held = other.lockRow(premploy, ann.rowId);
    openForm();
    // The comment box can be entered by a click or by Tab from Notes, and both ways must ask for
    // the employee's lock. On a refusal the focus goes to Close, so nothing can be typed into the
    // box.
    for (const bool byTab : {false, true}) {
        SCOPED_TRACE(byTab ? "by Tab" : "by a click");
        if (byTab) {
            ui.click("Notes");
            ui.keys("{Tab}");
        } else {
            ui.click("Interviewer Notes and Comments");
        }
        const Message told = ui.message();
        EXPECT_EQ(told.text, "Sorry record cannot be changed at this time");
        EXPECT_EQ(told.title, "Record In Use!!!");
        ui.answer();
        EXPECT_EQ(ui.focused(), "Close");
    }
}

// The skill is picked only under the assignment's lock; a box has no step of its own, so what was typed stays in it
// for another try, which stores it once the assignment is free.
TEST_F(AssignmentForms, AnAssignmentThatSomeoneElseHoldsTakesNoSkillAndKeepsTheTypingForAnotherTry)
{
    const auto skillPicks = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"the form's skill button", [&] { ui.click("Skill Code"); }},
        {"its right click", [&] { ui.rightClick("Skill Code"); }},
        {"the list's skill cell", [&] { ui.grid().rightClick(0, "Skill"); }},
    });
    Lock held = db.connect().lockRow(prassign, first.rowId);
    for (const auto& [how, pick] : skillPicks) {
        SCOPED_TRACE(how);
        // The wording of the case decides which window is opened, so a case for the list must
        // begin with "the list".
        std::string_view(how).starts_with("the list") ? openList() : openForm();
        const std::string title = ui.title();
        pick();
        EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
        // An unchanged title shows that no skill list was opened behind the message.
        EXPECT_EQ(ui.title(), title);
        ui.close();
    }
    // first was read before the lock was taken and serves as the value from before.
    EXPECT_EQ(now().skillcode, first.skillcode);

    openForm();
    // The refused hours stay in the box with the focus still on it. Once the lock is released,
    // leaving the box by Tab stores 32 without typing it again.
    ui.type("Est. Hrs", "32");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    EXPECT_EQ(ui.focused(), "Est. Hrs");
    EXPECT_EQ(ui.text("Est. Hrs"), "32");
    held.release();
    ui.keys("{Tab}");
    // An empty text means that no message is up.
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(now().esthrs, 32);
}

TEST_F(AssignmentForms, ReassigningAnEmployeeHeldElsewhereIsToldFromBothScreensAndAddsNothing)
{
    // Only the employee is locked, not the assignments: a re-assignment changes the employee too
    // and must stop before it adds a row.
    const Lock held = db.connect().lockRow(premploy, ann.rowId);
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "the list" : "the form");
        fromList ? openList() : openForm();
        ui.click("Re-assign");
        // Answers the question whether to re-assign; the refusal is the next message.
        ui.answer("OK");
        const Message told = ui.message();
        EXPECT_EQ(told.text, "Sorry record cannot be changed at this time!");
        EXPECT_EQ(told.title, "Employee Record In Use!!!");
        EXPECT_EQ(told.icon, Icon::Stop);
        ui.answer();
        ui.close();
    }
    EXPECT_EQ(db.from(prassign).count(), 2);
}

TEST_F(AssignmentForms, ReassignsDeletesAndEndsUpEmpty)
{
    openForm();
    ui.click("Re-assign");
    ui.answer("OK");
    // ann is still confirmed on an assignment, and that alone refuses her.
    EXPECT_EQ(ui.answer(), "Employee not Available");
    // No condition is needed, as ann is the only employee here.
    db.from(premploy).update({{&Premploy::emp_status, status::available}});
    ui.click("Re-assign");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Notes"), "Re-Assigned");
    EXPECT_EQ(ui.focused(), "Start Date");

    // Three rows are left to delete: the two of the fixture and the one just added.
    for (int left = 3; left > 0; --left) {
        ui.click("Delete");
        EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this assignment?");
    }
    EXPECT_EQ(db.from(prassign).count(), 0);
    // Commands that need an assignment are disabled once there is none, while the calendar belongs
    // to the employee and still opens.
    for (const char* button :
         {"Delete", "Re-assign", "Schedule", "Print Sch", "Markup", "Skill Code", "Status", "Order #"})
        EXPECT_FALSE(ui.isEnabled(button)) << button;
    ui.click("Calendar");
    EXPECT_EQ(ui.title(), "All Appointments for ADAMS, ANN");
}

TEST_F(AssignmentForms, BothWindowsGuardTheJumpsWithTheSameRights)
{
    const auto& clients = standIn(screens::clientad);
    const auto& orders = standIn(screens::joborder);
    const auto& schedules = standIn(screens::etimcard);
    // Clicks once without the right and once with it. The refused click must open nothing, which
    // the counts below prove: one opening from the form and one from the list makes two, where a
    // leak would make more.
    const auto jump = [&](Right right, const std::function<void()>& click) {
        revoke(right);
        click();
        expectNoAccess();
        grant(right);
        click();
    };
    openForm();
    jump(Right::EmployeeAssignmentClient, [&] { ui.click("Cust. Name"); });
    jump(Right::EmployeeAssignmentOrder, [&] { ui.click("Order #"); });
    openList();
    // Row 1 of the list is the second assignment, so the list's jumps lead to client 10002 and the
    // later order, while the form's lead to the first.
    jump(Right::EmployeeAssignmentClient, [&] { ui.grid().rightClick(1, "Client"); });
    jump(Right::EmployeeAssignmentOrder, [&] { ui.grid().rightClick(1, "Job #"); });
    ui.click("Schedule");

    ASSERT_EQ(std::tuple(clients.size(), orders.size(), schedules.size()), std::tuple(2U, 2U, 1U));
    EXPECT_EQ(clients[0].number + " " + clients[1].number, "10001 10002");
    EXPECT_EQ(orders[1].jobno, laterOrder.jobno);
    EXPECT_EQ(schedules[0].assignment, second.rowId);
}

TEST_F(AssignmentForms, TheLabelsCommandsAreReachedByKeyboard)
{
    const auto& orders = standIn(screens::joborder);
    openForm();
    // Puts the focus at a known place, from which the key presses are counted backwards: two steps
    // to the unemployment flag, whose menu key acts as its right click, and one more to the order
    // number, which the space bar presses.
    ui.click("Start Date");
    ui.keys("{Shift+Tab}{Shift+Tab}{Menu}");
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to toggle the unemployment flag?");
    ui.keys("{Shift+Tab} ");
    EXPECT_EQ(orders.size(), 1);
}

TEST_F(AssignmentForms, TheListChangesNothingButTheAssignment)
{
    // The flag is set beforehand so that a list that cleared it, as the form does on confirming,
    // would be caught.
    db.from(premploy).update({{&Premploy::unemp, true}});
    openList();
    EXPECT_THAT(ui.grid().column("Client"), ElementsAre("ACME TOOL WORKS", "BAKER FOODS"));
    ui.picture("assignb");
    // On the form this first end date would set FIN; in the list the status stays CON.
    ui.grid().type(0, "End Date", "03/10/2026");
    EXPECT_EQ(now().emp_status, "CON");
    ui.grid().rightClick(0, "Status");
    ui.click("CON");
    EXPECT_EQ(now().prinum, 90'000);
    EXPECT_TRUE(stored(premploy, ann).unemp);
    EXPECT_EQ(stored(premploy, ann).emp_status, "CON");
}

// A rate of pay or bill and the hours are never below zero: a minus sign is not taken, on the form or in the list.
TEST_F(AssignmentForms, RatesAndHoursTakeNoSign)
{
    openForm(order.jobno, first.rowId);
    ui.type("Pay", "-12.50");
    ui.type("Bill", "-18.75");
    ui.type("Est. Hrs", "-40");
    // The minus sign is dropped and the digits are kept, so -12.50 is stored as 12.50.
    EXPECT_EQ(std::vector({now().pay, now().bill, now().esthrs}), std::vector({12.50_d, 18.75_d, 40.0_d}));
    ui.close();

    openList();
    ui.grid().type(0, "Pay", "-11");
    ui.grid().type(0, "Bill", "-16");
    EXPECT_EQ(std::pair(now().pay, now().bill), std::pair(11.0_d, 16.0_d));
}

TEST_F(AssignmentForms, TheFormOffersTheCompanysLayoutAndTheListDoesNot)
{
    // Adds another employee on the same order and a second assignment of ann on it, to show whose
    // cards the form prints.
    addAssignment(addEmployee("222222222", "ZANE, ZOE"), order);
    addAssignment(ann, order);
    // With both options on, printing first asks about an alternate form.
    station.options.c_timecard = station.options.p_timecard = true;
    openForm();
    // The answer to the file dialog must be set before the click that opens it; here no file is
    // chosen, and printing goes on with the standard form.
    ui.willChooseFile(std::nullopt);
    ui.click("Print Sch");
    ui.click("Screen");
    EXPECT_EQ(ui.answer("OK"), "Do you want to choose an alternate Timecard form?");
    EXPECT_THAT(ui.answer(), HasSubstr("You have not chosen an alternate form"));
    EXPECT_EQ(ui.answer("OK"), "Continue to print Timecards with the selected form?");
    // Two pages, both for ann, match her two assignments on this order; the other employee's card
    // is not among them.
    EXPECT_THAT(printed.last().pages, ElementsAre(HasSubstr("ADAMS, ANN"), HasSubstr("ADAMS, ANN")));

    ui.rightClick("Print Sch");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "assgtime_ma");

    // With the option off no question comes, and the layout saved by the company under this name
    // is used from the form. The list prints the standard one even though the company's is there.
    station.options.p_timecard = false;
    saveCompanyLayout(db.directory(), "assgtime", "title = 'Our Own'\ncolumns = [['Who', 'emp_name'], ['Day', 'm1']]");
    ui.click("Print Sch");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("Our Own"));
    openList();
    ui.click("Print Sch");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("Assignment Schedule"));
}

TEST_F(AssignmentForms, AnAssignmentWhoseJobOrderIsGoneSendsNothingAnywhere)
{
    // Leaves the assignment in place but without the order that its card needs; printing then ends
    // with neither a message nor a printout.
    db.from(joborder).where(&Joborder::jobno, order.jobno).remove();
    for (const bool list : {false, true}) {
        list ? openList() : openForm();
        for (const char* target : {"Screen", "Printer"}) {
            ui.click("Print Sch");
            ui.click(target);
            EXPECT_EQ(ui.message().text, "");
            EXPECT_EQ(printed.all().size(), 0u) << target << (list ? " from the list" : " from the form");
        }
        ui.close();
    }
}

TEST_F(AssignmentForms, TheStatusPickerStandsOnTheCodeAndGivesItBackWhenClosed)
{
    // Each case holds the code passed in, the button that should have the focus, the button to
    // click and the code expected back. An empty click stands for closing the window, which
    // returns the code passed in.
    std::string answer;
    // A code outside the list stands on none of them, and the focus on the first.
    for (const auto& [current, focused, clicked, expected] : {std::tuple{"FIN", "FIN", "T/H", "T/H"},
                                                              {"FIN", "FIN", "", "FIN"},
                                                              {"", "CON", "", ""},
                                                              {"XYZ", "CON", "INA", "INA"}}) {
        // The picker returns its code when it closes, so the answer is written by reference and
        // read after the click below.
        run([&, current = current] { answer = employees::getstat(current); });
        EXPECT_EQ(ui.title(), "Select A Status");
        EXPECT_EQ(ui.focused(), focused) << current;
        if (std::string(current) == "FIN")
            ui.picture("getstat");
        if (*clicked)
            ui.click(clicked);
        else
            ui.close();
        EXPECT_EQ(answer, expected);
    }
}

TEST_F(AssignmentForms, PlacementVerificationStoresAtOnceAndAddsOneRowOfFacts)
{
    // Starts without a row of facts: the first round must add it and the second must use it again,
    // so exactly one value is found at the end.
    db.from(add_emp_info).remove();
    for (const char* paper : {"W4", "E-Verify"}) {
        run([this] { get_mail(station, ann.emp_number); });
        ui.type("Enter the mail code for this employee", "hold");
        ui.tick(paper);
        ui.picture("get_mail");
        ui.click("Ok");
    }
    // The code typed in small letters is stored in capitals, and the W4 mark of the first round
    // outlasts the second.
    EXPECT_EQ(stored(premploy, ann).mail, "HOLD");
    EXPECT_TRUE(stored(premploy, ann).wfour);
    EXPECT_THAT(valuesOf(add_emp_info, &AddEmpInfo::log4), ElementsAre(true));
}

} // namespace
} // namespace talvs::assignments
