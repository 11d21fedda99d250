/*
 * Works the candidate grid of the order screen the way a user would: ranking, colouring, changing
 * status, adding, finding, deleting and opening other screens. Each test puts lines on the
 * fixture's order, opens the screen and compares the grid with the stored rows. Changes made
 * through db.connect() come from a second connection and play the part of another user. Many
 * clicks leave a question open, which has to be answered before the next step can reach the grid.
 */
#include "data/contacts.h"
#include "joborders/orders_office.h"
#include "platform/core/text.h"
#include "shell/screens/assignments.h"
#include "shell/screens/documents.h"

namespace talvs::joborders {
namespace {

class Staffing : public OrdersOffice {
protected:
    Texts names() { return ui.grid().column("NAME"); }
    // Reads the line that is current, which can differ from the top row: ranking moves rows, while
    // the current person is meant to stay the same.
    std::string currentName() { return ui.text("Employee name"); }
    // Finds the row by name each time because a status change can re-rank the grid. The question
    // that may follow is left open for the caller to answer.
    void setStatus(const std::string& name, const char* statusCode)
    {
        ui.grid().click(ui.grid().rowOf(name), "J");
        ui.click(statusCode);
    }

    const Joborder order = addJobOrder(acme, [](Joborder& row) {
        row.title = "SHIPPING CLERK";
        row.empneed = 3;
        row.jobstatusd = weekEnding;
        row.esthrs = 32.5_d;
        // Lines added by hand do not copy this date. They start with an empty end date, unlike the
        // start date, hours and tookit, which they take over.
        row.enddate = today + 30;
        row.tookit = "MARY";
        row.hours = "7 AM TO 3:30 PM";
        row.reportat = "DOCK 4";
        row.shift_1 = row.full_mon = row.full_tues = row.ds = true;
        row.descript = "Packs and labels outgoing orders. Must lift 50 lbs.";
    });
};

TEST_F(Staffing, RanksAndMarksItsLines)
{
    // Status comes before score in the expected order: YOUNG is confirmed with 0 and stands first,
    // BAKER is rejected and stands last despite 900.
    list(order, "111111111", "ZORN, ZOE", status::available, 60, [](Premploy& e) { e.unemp = true; });
    list(order, "222222222", "ADAMS, ANN", status::available, 50, [](Premploy& e) { e.wfour = false; });
    const Prassign refused = list(order, "333333333", "BAKER, BOB", status::rejected, 900);
    list(order, "444444444", "YOUNG, YAN", status::confirmed, 0, [](Premploy& e) { e.unemp = true; });
    // BAKER's NER status sits on a different order, so the Warning on this order's line has to
    // come from looking at the person's other assignments.
    addAssignment(*findEmployee(db, refused.emp_number), addJobOrder(acme), [](Prassign& a) { a.emp_status = "NER"; });
    // Without a condition this marks every line. ZORN alone gets log5 as well, which turns the
    // cell from Good to Muted.
    db.from(prassign).update({{&Prassign::log4, true}});
    db.from(prassign).where(&Prassign::emp_number, "111111111").update({{&Prassign::log5, true}});
    db.from(arcustmr).update({{&Arcustmr::overcred, true}});
    station.options.usener = true;
    openOrders();

    // Ten points of score do not make up for the 25 letters from A to Z.
    EXPECT_THAT(names(), ElementsAre("YOUNG, YAN", "ADAMS, ANN", "ZORN, ZOE", "BAKER, BOB"));
    EXPECT_EQ(ui.text("Confirmed"), "1");
    // Opening the screen clears unemp for YOUNG, who is confirmed, so row 0 is Normal in G. ZORN
    // is only available, keeps the flag and shows Accent.
    EXPECT_FALSE(findEmployee(db, "444444444")->unemp);
    const GridDriver grid = ui.grid();
    EXPECT_THAT((Texts{grid.wash(0, "G"), grid.wash(2, "G"), grid.wash(0, "NAME"), grid.wash(1, "NAME")}),
                ElementsAre("Normal", "Accent", "Normal", "Alert"));
    EXPECT_THAT((Texts{grid.wash(1, "J"), grid.wash(2, "J"), grid.wash(3, "J")}),
                ElementsAre("Good", "Muted", "Warning"));
    ui.picture("joborder");

    ui.grid().rightClick(2, "J");
    EXPECT_EQ(ui.answer(), "Are you sure you want to reset the flag?");
    // ZORN had both log4 and log5 set. The cell falls back to Normal rather than Good, so the
    // reset does more than drop the Muted mark.
    EXPECT_EQ(grid.wash(2, "J"), "Normal");
    // The option takes effect on the open grid, without reopening. BAKER's cell then turns Normal,
    // not Good, although log4 was set on that line too.
    station.options.usener = false;
    EXPECT_EQ(grid.wash(3, "J"), "Normal");

    // A score of 900 could not lift the rejected line, but 99,000 outweighs its status. The poll
    // re-ranks the grid, and ZORN, made current by the right click, stays current although the row
    // moved.
    db.connect().from(prassign).where(rowId() == refused.rowId).update({{&Prassign::prinum, 99'000}});
    ui.poll();
    EXPECT_EQ(names().front(), "BAKER, BOB");
    EXPECT_EQ(currentName(), "ZORN, ZOE");
}

TEST_F(Staffing, AStatusChangeKeepsTheScoreAndOffersItsComment)
{
    const Prassign line = list(order, "111111111", "ADAMS, ANN", status::available, 57);
    list(order, "222222222", "BAKER, BOB", status::available, 99);
    openOrders();
    const std::pair<const char*, std::string> changes[] = {
        {"LPM", "Do you want to add a \"LPM\" comment for ADAMS, ANN?"},
        {"REJ", "Do you want to add a \"REJ\" comment for " + padded("ADAMS, ANN", 26) + "?"},
        {"T/H", "Do you want to add a \"T/H\" comment for ADAMS, ANN - 111111111 to the sales records?"}};
    for (const auto& [code, question] : changes) {
        // The new status can move ADAMS past BAKER, so the loop also checks that ADAMS is still
        // the current line.
        setStatus("ADAMS, ANN", code);
        EXPECT_EQ(ui.answer(), question);
        EXPECT_EQ(currentName(), "ADAMS, ANN");
    }
    // Only LPM and REJ went to the employee's contacts. The T/H comment is stored with the client,
    // under number 10001.
    EXPECT_THAT(valuesOf(prcontac, &Prcontac::notes),
                ElementsAre("LPM -- ACME TOOL 10001-0001", "REJ -- " + padded("ACME TOOL", 40) + " 10001-0001"));
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::action), ElementsAre("T/H -- ADAMS, ANN - 111111111 JOB 10001-0001"));
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::number), ElementsAre("10001"));

    setStatus("ADAMS, ANN", "T/H"); // unchanged, so nothing is offered
    setStatus("ADAMS, ANN", "ACC");
    ui.answer("Cancel");
    // Cancelling the question skips the comment, so the two from the loop are still the only ones.
    EXPECT_EQ(db.from(prcontac).count(), 2);
    setStatus("ADAMS, ANN", "CON");
    EXPECT_EQ(ui.title(), "Placement Verification");
    ui.click("Ok");
    EXPECT_EQ(ui.text("Confirmed"), "1");
    setStatus("ADAMS, ANN", "AVL");
    // The status weight has to come off again exactly: after passing through five other statuses,
    // ADAMS is back at 57. BAKER's 99 then leads, as 42 points outweigh one letter of the
    // alphabet.
    EXPECT_EQ(stored(prassign, line).prinum, 57);
    EXPECT_THAT(names(), ElementsAre("BAKER, BOB", "ADAMS, ANN"));

    // G and J hold separate codes, so setting INA in one must leave AVL in the other.
    ui.grid().click(1, "G");
    ui.click("INA");
    EXPECT_EQ(ui.grid().cell(1, "G"), "INA");
    EXPECT_EQ(ui.grid().cell(1, "J"), "AVL");
}

TEST_F(Staffing, ClosingTheStatusPickerUndoesNoOtherUsersChange)
{
    const Prassign line = list(order, "111111111", "ADAMS, ANN", status::available);
    openOrders();
    ui.grid().click(0, "J");
    // The picker was opened while the line was still available. Closing it without a choice must
    // not write that older status over the confirmed one, and the grid has to show the new value.
    db.connect().from(prassign).update({{&Prassign::emp_status, status::confirmed}});
    ui.close();
    EXPECT_EQ(stored(prassign, line).emp_status, status::confirmed);
    EXPECT_EQ(ui.grid().cell(0, "J"), status::confirmed);
}

TEST_F(Staffing, AddsAndFindsByHand)
{
    addEmployee("111111111", "ZORN, ZOE");
    // BAKER is confirmed on a second order, 10001-0002, which is what the warning has to name.
    const Premploy busy = addEmployee("222222222", "BAKER, BOB", [](Premploy& e) { e.emp_status = "CON"; });
    addAssignment(busy, addJobOrder(acme));
    openOrders();
    const auto addByHand = [&](const char* name) {
        ui.click({"Add", 2});
        EXPECT_EQ(ui.answer(), "Do you want to add an employee?");
        ui.pick(name);
    };

    addByHand("ZORN, ZOE");
    const Prassign added = db.find(prassign, &Prassign::emp_number, "111111111").value();
    EXPECT_EQ(std::tie(added.jobno, added.emp_status, added.startdate, added.enddate, added.esthrs, added.tookit),
              std::tuple(order.jobno, "AVL", order.startdate, Date(), 32.5_d, "MARY"));
    // A person can be added by hand only once per order. The refusal comes from the line just
    // added.
    addByHand("ZORN, ZOE");
    EXPECT_THAT(ui.answer("Cancel"), HasSubstr("already on this job order"));
    addByHand("BAKER, BOB");
    EXPECT_EQ(ui.message().title, "Employee currently not available -- Add anyway?");
    EXPECT_EQ(ui.answer(), padded("BAKER, BOB", 26) + " CON 10001-0002");
    EXPECT_THAT(names(), ElementsAre("ZORN, ZOE", "BAKER, BOB")) << "unranked lines stand as they were entered";

    ui.click("Fnd");
    ui.picture("locassgb");
    // Clicking a row moves the current line, and closing the list afterwards does not take that
    // back.
    ui.grid().click(0);
    ui.close();
    EXPECT_EQ(currentName(), "ZORN, ZOE");
    ui.click("Fnd");
    ui.pick("BAKER, BOB");
    EXPECT_EQ(currentName(), "BAKER, BOB");

    // Ranking on request does not need the right to print: the right click still re-ranks the
    // lines, and BAKER moves ahead of ZORN.
    revoke(Right::PrintJobOrder);
    ui.rightClick("Order");
    EXPECT_EQ(ui.answer(), "All Done");
    EXPECT_THAT(names(), ElementsAre("BAKER, BOB", "ZORN, ZOE"));
}

TEST_F(Staffing, TheFindListOrdersStartsByTheirTextMonthFirst)
{
    const Prassign december = list(order, "111111111", "ADAMS, ANN", status::available);
    const Prassign january =
        addAssignment(*findEmployee(db, "111111111"), order, [](Prassign& row) { row.emp_status = status::pending; });
    list(order, "222222222", "BAKER, BOB", status::available);
    db.from(prassign).where(rowId() == december.rowId).update({{&Prassign::startdate, Date(2026, 12, 1)}});
    db.from(prassign).where(rowId() == january.rowId).update({{&Prassign::startdate, Date(2027, 1, 5)}});
    openOrders();

    ui.click("Fnd");
    // As dates, December 2026 comes before January 2027, but as text "01/05/2027" sorts ahead of
    // "12/01/2026".
    EXPECT_THAT(ui.grid().column("Start Date"), ElementsAre("01/05/2027", "12/01/2026", order.startdate.text()));
    EXPECT_THAT(ui.grid().column("Status"), ElementsAre("PEN", "AVL", "AVL"));
    ui.grid().doubleClick(0);
    // Both rows belong to ADAMS, so the name could not show which line was reached. The status
    // can.
    EXPECT_EQ(ui.grid().cell(ui.grid().current(), "J"), "PEN");
    ui.click("Fnd");
    ui.grid().doubleClick(1);
    EXPECT_EQ(ui.grid().cell(ui.grid().current(), "J"), "AVL");
}

TEST_F(Staffing, RemovesUnworkedLinesThatAreNotInUse)
{
    // Counting starts at 100000001, which keeps nine digits and stays clear of the numbers used
    // for BAKER and COLE.
    int number = 100'000'000;
    for (const Status& each : statuses)
        list(order, std::to_string(++number), each.code, each.code);
    const Prassign held = list(order, "222222222", "BAKER, BOB", status::leftMessage);
    const Prassign elsewhere = list(addJobOrder(acme), "333333333", "COLE, CY", status::available);
    // The named lock has to live until the deletion has run. BAKER's status would let the line go,
    // and only the lock held by the other connection keeps it.
    const Lock lock = db.connect().lockRow(prassign, held.rowId);
    openOrders();

    ui.click({"Del", 2});
    EXPECT_EQ(ui.answer(), "Do you want to delete assignments?");
    EXPECT_EQ(ui.answer(), "Unable to delete assignment for: " + padded("BAKER, BOB", 26));
    EXPECT_THAT(names(), ElementsAre("CON", "ACC", "INT", "BAKER, BOB", "PEN", "T/H", "FIN", "REJ", "NER"));
    // Deletion is limited to the open order: COLE is available too, but on another one.
    EXPECT_TRUE(db.reread(prassign, elsewhere.rowId));
}

TEST_F(Staffing, OpensOtherScreensButNotOnHiddenStaff)
{
    const Prassign line = list(order, "111111111", "ADAMS, ANN", status::confirmed);
    list(order, "222222222", "BOSS, BEA", status::available, 0, [](Premploy& e) { e.pcycle = staffCycle; });
    const auto& records = standIn(screens::employee);
    const auto& assignments = standIn(screens::assign);
    const auto& summaries = standIn(screens::assignb);
    const auto& calendars = standIn(screens::month_view);
    const auto& texts = standIn(screens::text_job_list);
    const auto& mails = standIn(screens::email_job_list);
    revoke(Right::ViewStaff);
    openOrders();
    // Four ways into other screens, two by mouse and two by keyboard. Clicking G and closing its
    // picker puts the focus beside the name, and {Left} moves onto it. The blank at the end of the
    // third key string is itself a key press.
    const std::function<void(int)> actions[] = {
        [&](int row) { ui.grid().doubleClick(row, "NAME"); }, [&](int row) { ui.grid().rightClick(row, "NAME"); },
        [&](int row) { ui.grid().click(row, "G"), ui.close(), ui.keys("{Left} "); },
        [&](int row) { ui.grid().click(row, "G"), ui.close(), ui.keys("{Left}{Menu}"); }};

    for (const auto& action : actions) {
        // The staff row goes first. Had the refused action opened anything, BOSS and not ADAMS
        // would be the first entry recorded below.
        action(1);
        EXPECT_EQ(ui.answer(), "You are not authorized to view staff records!");
        action(0);
    }
    EXPECT_EQ(records.at(0).emp_number, "111111111");
    EXPECT_EQ(assignments.at(0).assignment, line.rowId);
    EXPECT_EQ(summaries.at(0).emp_name, "ADAMS, ANN");
    EXPECT_EQ(desktop.appointments().at(0).subject, "ADAMS, ANN -- SHIPPING CLERK -- 10001-0001 -- CON");
    EXPECT_EQ(desktop.appointments().at(0).start, DateTime(line.startdate, 8));

    revoke(Right::JobOrderEmployee);
    revoke(Right::JobOrderAssignment);
    // Row 0 is not staff, so these refusals come from the two rights just revoked.
    for (const auto& action : actions) {
        action(0);
        expectNoAccess();
    }

    ui.click("Cal");
    ui.rightClick("Cal");
    // The left click opens the calendar at today, the right click at the order's start date.
    EXPECT_EQ(std::tie(calendars.at(0).key, calendars.at(0).month, calendars.at(1).month),
              std::tie(order.jobno, today, order.startdate));
    ui.click("Text Job Offer");
    ui.click("Email Job Offer");
    EXPECT_THAT(texts, ElementsAre(order.jobno));
    EXPECT_THAT(mails, ElementsAre(order.jobno));
}

} // namespace
} // namespace talvs::joborders
