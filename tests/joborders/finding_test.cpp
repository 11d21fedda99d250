/*
 * Drives the job order screen through its simulated window to check how a clerk reaches an order
 * and what adding, copying or deleting one leaves in the database. Orders, restricted clients and
 * criteria rows are seeded first, because the screen picks the orders it walks through when it
 * opens. Actions then go in as clicks, keys and answers to message boxes, and results are read
 * both from the order number on screen and from the stored tables. Numbering and all-or-nothing
 * writes are tested by calling the rules directly.
 */
#include "data/job_criteria.h"
#include "joborders/orders.h"
#include "joborders/orders_office.h"
#include "shell/screens/matching.h"
#include "support/all_or_nothing.h"

namespace talvs::joborders {
namespace {

class FindingOrders : public OrdersOffice {
protected:
    // Closing goes through changeStatus, which also takes the order out of the openings; setting
    // jobstatus alone would leave that flag to the caller.
    Joborder addClosedOrder(const Arcustmr& client)
    {
        return addJobOrder(client, [](Joborder& order) { changeStatus(order, "Cancelled", today); });
    }
    // The location hides nothing by itself: the tests that use this client also revoke
    // Right::ViewStaff before they open the screen.
    Arcustmr addRestrictedClient(const std::string& number)
    {
        return addClient(number, "SECRET", [](Arcustmr& client) { client.location = " RESTRICTED"; });
    }
    // Clicks each move in turn and notes the order shown after it, so a move that goes nowhere
    // appears as a repeated number.
    Texts walk(const Texts& moves)
    {
        Texts shown;
        for (const std::string& move : moves) {
            ui.click(move);
            shown.push_back(shownOrder());
        }
        return shown;
    }
    // Gives the order one row in each criteria table, but two cities, so that a copy or delete
    // that handles a single city row is caught. No jresume row is added: one found later was made
    // by the code under test.
    void addCriteria(const std::string& jobno)
    {
        add(cquery, {}, [&](Cquery& row) { row.jobno = jobno, row.pri_1 = 3; });
        add(jquery, {}, [&](Jquery& row) { row.jobno = jobno, row.wskill = "A"; });
        add(jsoft, {}, [&](Jsoft& row) { row.jobno = jobno; });
        add(jtitle, {.jobno = jobno, .title = "Bilingual"});
        add(jcity, {.jobno = jobno, .city = "Media"});
        add(jcity, {.jobno = jobno, .city = "Wayne"});
    }
};

TEST_F(FindingOrders, NumbersFollowTheClientsHighest)
{
    EXPECT_EQ(jo_incr(db, "10001"), "10001-0001");
    const std::pair<const char*, const char*> cases[] = {
        {"10001-0009", "10001-0010"}, {"10001-12AB", "10001-0013"}, {"10001-X500", "10001-0001"}};
    // The orders pile up from pass to pass, so each new number must sort above those before it:
    // 0009, then 12AB, then X500. The digits that lead the suffix are counted on from: 12AB gives
    // 12 + 1 = 0013, while X500 has none in front and gives 0001.
    for (const auto& [highest, next] : cases) {
        add(joborder, {}, [highest = highest](Joborder& order) { order.custno = "10001", order.jobno = highest; });
        EXPECT_EQ(jo_incr(db, "10001"), next);
    }
    // Four digits are all a number has, so after 9999 the client gets a refusal and not a fifth
    // digit or a second 0001.
    add(joborder, {}, [](Joborder& order) { order.custno = "10002", order.jobno = "10002-9999"; });
    EXPECT_THROW(jo_incr(db, "10002"), Refusal);

    // A short entry is padded to four digits. Of the longer ones, 81234 comes down to 1234, while
    // 91234 yields no number at all.
    EXPECT_EQ(jobNumberSought("10001", "7"), "10001-0007");
    EXPECT_EQ(jobNumberSought("10001", "81234"), "10001-1234");
    EXPECT_EQ(jobNumberSought("10001", "91234"), std::nullopt);
}

TEST_F(FindingOrders, WalksTheOpeningsAndSkipsHiddenOrders)
{
    // In number order the orders are 10000-0001 (hidden), 10001-0001 (open), 10001-0002 (closed),
    // 10002-0001 (hidden) and 10003-0001 (open). Hidden ones stand before and between the visible
    // openings, so both the first display and the moves have to skip one.
    addJobOrder(addRestrictedClient("10000"));
    addJobOrder(acme);
    addClosedOrder(acme);
    addJobOrder(addRestrictedClient("10002"));
    addJobOrder(addClient("10003", "BETA"));
    // The right must go before the screen opens, since the first order shown already depends on
    // it.
    revoke(Right::ViewStaff);
    openOrders();

    EXPECT_EQ(ui.title(), "ACME TOOL-EAST--GENERAL CLERICAL-10001-0001");
    EXPECT_EQ(ui.focused(), "Staffing");
    // Only a hidden order lies before the first one shown, so the last move has nowhere to go.
    EXPECT_THAT(walk({"Next", "Next", "Last", "Previous", "Previous"}),
                ElementsAre("10003-0001", "10001-0001", "10003-0001", "10001-0001", "10001-0001"));
    EXPECT_EQ(ui.focused(), "Start Date");

    // The prompt takes the short number for the client on screen: with 10001-0001 shown, 2 means
    // 10001-0002.
    ui.rightClick("Next");
    ui.keys("2{Enter}");
    EXPECT_EQ(shownOrder(), "10001-0002") << "a closed order is found among the openings";
    // No order 10001-0077 exists, so the display stays where it was. The moves that follow show
    // that the openings are still the set walked, although a closed order is on screen.
    ui.keys("{Ctrl+G}77{Enter}");
    EXPECT_EQ(shownOrder(), "10001-0002");
    EXPECT_THAT(walk({"Next", "First"}), ElementsAre("10003-0001", "10001-0001"));

    // Asking for a hidden order by its full number gets round nothing: the window keeps its bare
    // title and the client's name appears nowhere.
    openOrders("10002", "10002-0001");
    EXPECT_EQ(ui.title(), "Job Orders");
    EXPECT_FALSE(ui.shows("SECRET"));
}

TEST_F(FindingOrders, OpensOnAClientAndChangesItsSet)
{
    addJobOrder(acme);
    addClosedOrder(acme);
    const Arcustmr beta = addClient("10003", "BETA");
    addJobOrder(beta);
    addClosedOrder(beta);
    standIn(screens::locjob_not, "10003-0002");
    const auto& asked = standIn(screens::locjob, "10003-0002");

    // A number not on file falls back to the client's first order.
    openOrders("10001", "10001-0099");
    EXPECT_EQ(shownOrder(), "10001-0001");
    ui.close();
    openOrders("10001", "10001-0002");
    // Opened on a client, the screen walks that client's orders, open and closed alike, and Next
    // wraps from the last, 0002, to 0001.
    EXPECT_THAT(walk({"Next", "Next"}), ElementsAre("10001-0001", "10001-0002"));

    ui.rightClick("OPENINGS");
    EXPECT_EQ(shownOrder(), "10003-0002");
    // The set is now the orders that are not open, 10001-0002 and 10003-0002, so Next wraps from
    // the second to the first.
    EXPECT_THAT(walk({"Next"}), ElementsAre("10001-0002"));

    ui.click("OPENINGS"); // its answer is not an open order
    EXPECT_THAT(asked, ElementsAre("10001-0002"));
    // An answer outside the openings makes its client's orders the set. Next wraps from 10003-0002
    // to 10003-0001 and stays within the client.
    EXPECT_THAT(walk({"Next", "Next"}), ElementsAre("10003-0001", "10003-0002"));

    ui.click("FIND CLIENT");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Escape}");
    // Escape still counts as finding the client the list stood on, 10003, and starts again at its
    // first order: the first Next therefore reaches 0002.
    EXPECT_THAT(walk({"Next", "Next"}), ElementsAre("10003-0002", "10003-0001"));

    // The client moved to is the one found, however the list is closed.
    const Arcustmr zeta = addClient("10009", "ZETA WORKS");
    addJobOrder(zeta);
    for (const std::string& by : {"FIND CLIENT", "right FIND CLIENT"})
        for (const std::string& closing : {"{Escape}", "close box"}) {
            SCOPED_TRACE(by + " " + closing);
            // Each pass starts again from another client's order, so the number read at the end
            // cannot be left over from the pass before.
            openOrders("10001", "10001-0001");
            by == "FIND CLIENT" ? ui.click("FIND CLIENT") : ui.rightClick("FIND CLIENT");
            ui.grid().click(ui.grid().rowOf("ZETA WORKS"));
            closing == "close box" ? ui.close() : ui.keys(closing);
            EXPECT_EQ(shownOrder(), "10009-0001");
            ui.close();
        }
}

TEST_F(FindingOrders, MakesAClientsFirstOrder)
{
    openOrders();
    ui.click("Add");
    // With no orders at all, Add has no client to take, so it points to the client search and adds
    // nothing.
    EXPECT_EQ(ui.answer(), "The first joborder must be added by first \"Finding a Client\"!");
    ui.click("FIND CLIENT");
    ui.pick("ACME TOOL");
    EXPECT_EQ(ui.answer("Yes"), "No Joborders for the selected customer - Add a Joborder?");

    const Joborder first = orderNumbered("10001-0001");
    EXPECT_EQ(shownOrder(), first.jobno);
    // The bill rate comes from the client's defaults: 10 x 1.4555 = 14.555, rounded to 14.56.
    EXPECT_EQ(std::tie(first.payrate, first.billrate, first.defapay1, first.lednum, first.orddate, first.jobstatus),
              std::tuple(10_d, 14.56_d, 10_d, "8000", today, "Open"));
    EXPECT_EQ(first.tookit, "");
    // The client was seeded with cstatus false; its first order turns it on.
    EXPECT_TRUE(stored(arcustmr, acme).cstatus);
    EXPECT_THAT(valuesOf(cquery, &Cquery::jobno), ElementsAre("10001-0001"));

    const Arcustmr held = addClient("10002", "BETA", [](Arcustmr& c) { c.cstatus = false, c.defapay = 11; });
    // The lock is held by a second connection until the test ends. The order is made all the same,
    // and the client's status alone stays as it was, with a message telling the clerk to set it by
    // hand.
    const Lock lock = db.connect().lockRow(arcustmr, held.rowId);
    openOrders("10002");
    ui.answer("Yes");
    EXPECT_EQ(ui.answer(), "Unable to lock the customer record, you must update the status from the client record!!");
    EXPECT_EQ(orderNumbered("10002-0001").payrate, 11);
    // The client's defapay sets the order's pay rate, but is not copied into the order's own
    // defapay.
    EXPECT_EQ(orderNumbered("10002-0001").defapay, 0);
    EXPECT_FALSE(stored(arcustmr, held).cstatus);

    addClient("10003", "GAMMA");
    revoke(Right::AddDeleteJobOrder);
    openOrders("10003");
    ui.answer("Yes");
    expectNoAccess();
    // Refused, the screen falls back to the first order on file. The count of two covers the
    // orders made above for 10001 and 10002.
    EXPECT_EQ(shownOrder(), "10001-0001");
    EXPECT_EQ(db.from(joborder).count(), 2);
}

TEST_F(FindingOrders, AddsAndCopies)
{
    // The source is closed, dated and staffed, so that what a copy must drop can be told from what
    // it must keep.
    const Joborder source = addJobOrder(acme, [](Joborder& order) {
        order.title = "PACKER";
        order.enddate = today;
        order.zip[2] = "19063";
        changeStatus(order, "Job Filled", weekEnding);
    });
    addCriteria(source.jobno);
    list(source, "111111111", "ADAMS, ANN", status::confirmed);
    openOrders("10001");

    ui.click("Copy");
    EXPECT_EQ(ui.answer(), "Are your sure you want to add a new joborder?");
    const Joborder copy = orderNumbered("10001-0002");
    EXPECT_EQ(shownOrder(), copy.jobno);
    // Title and zip are carried over, the start and end dates are blank and the order date is
    // today. The copy also keeps its source out of the openings' state: openings stays false, as
    // on the filled source.
    EXPECT_EQ(std::tie(copy.title, copy.zip[2], copy.startdate, copy.enddate, copy.orddate, copy.openings),
              std::tuple("PACKER", "19063", Date(), Date(), today, false));
    EXPECT_EQ(ui.grid().count(), 0);
    EXPECT_EQ(db.find(cquery, &Cquery::jobno, copy.jobno).value().pri_1, 3);
    EXPECT_THAT(valuesOf(jcity, &Jcity::jobno), ElementsAre(source.jobno, source.jobno, copy.jobno, copy.jobno));
    // The source has no jresume row, so the one found was made for the copy.
    EXPECT_THAT(valuesOf(jresume, &Jresume::jobno), ElementsAre(copy.jobno));
    EXPECT_EQ(db.from(jquery).count() + db.from(jsoft).count() + db.from(jtitle).count(), 6);

    ui.click("Add");
    // Cancel must use up no number: the Add after it gets 0003, the next after the copy.
    EXPECT_EQ(ui.answer("Cancel"), "Are you sure you want to add a new joborder?");
    ui.click("Add");
    ui.answer();
    const Joborder added = orderNumbered("10001-0003");
    EXPECT_EQ(shownOrder(), added.jobno);
    EXPECT_EQ(std::tie(added.tookit, added.defaone, added.billrate, added.openings),
              std::tuple("TESTER", "1", 14.56_d, true));
}

TEST_F(FindingOrders, CopyAndDeleteHappenWholeOrNotAtAll)
{
    const Joborder order = addJobOrder(acme);
    addCriteria(order.jobno);
    // Copy stands first because a completed delete would leave it no order to read.
    const std::function<void()> rules[] = {[&] { copyOrder(db, order, today); }, [&] { deleteOrder(db, order); }};
    for (const auto& rule : rules)
        failAtEveryWrite(db, rule);
}

TEST_F(FindingOrders, DeletesAnEmptyOrderAndShowsTheNextVisibleOne)
{
    const Joborder doomed = addJobOrder(acme);
    addCriteria(doomed.jobno);
    addJobOrder(addRestrictedClient("10002"));
    const Joborder staffed = addJobOrder(addClient("10003", "BETA"));
    addCriteria(staffed.jobno);
    list(staffed, "111111111", "ADAMS, ANN", status::rejected);
    revoke(Right::ViewStaff);
    openOrders();

    // Another workstation holds some of the order's record, its fixed-skill row and its custom-screen row.
    const struct {
        bool order, criteria, screen;
        // The wording follows the order's lock first. With the order held, a held custom-screen
        // row goes unmentioned; with the order free, either criteria row is reported as the Query
        // record.
        const char* prefix;
    } held[] = {
        {true, true, true, "Joborder and Query records are locked "},
        {true, true, false, "Joborder and Query records are locked "},
        {true, false, true, "Joborder record is locked and "},
        {true, false, false, "Joborder record is locked and "},
        {false, true, true, "Query record is locked and "},
        {false, true, false, "Query record is locked and "},
        {false, false, true, "Query record is locked and "},
    };
    // The locks need a connection of their own to stand for another workstation. They live in a
    // vector inside the loop, so each pass releases its own before the next begins.
    const Database other = db.connect();
    for (const auto& [order, criteria, screen, prefix] : held) {
        SCOPED_TRACE(prefix);
        // Declared inside the loop, so each pass releases its locks before the next begins.
        std::vector<Lock> locks;
        if (order)
            locks.push_back(other.lockRow(joborder, doomed.rowId));
        if (criteria)
            locks.push_back(other.lockRow(cquery, db.find(cquery, &Cquery::jobno, doomed.jobno)->rowId));
        if (screen)
            locks.push_back(other.lockRow(jquery, db.find(jquery, &Jquery::jobno, doomed.jobno)->rowId));
        ui.click("Del");
        // The lock message is the first box after the click, before any question about erasing.
        EXPECT_EQ(ui.answer(), std::string(prefix) + "can not be deleted at this time!");
        EXPECT_EQ(shownOrder(), doomed.jobno);
    }
    EXPECT_THAT(valuesOf(jquery, &Jquery::jobno), ElementsAre(doomed.jobno, staffed.jobno));

    ui.click("Del");
    EXPECT_EQ(ui.answer(), "This will erase this joborder here and in the appropriate employee records!");
    // The next order by number is 10002-0001, which is hidden, so the display goes on to
    // 10003-0001.
    EXPECT_EQ(shownOrder(), staffed.jobno);
    EXPECT_THAT(valuesOf(jcity, &Jcity::jobno), ElementsAre(staffed.jobno, staffed.jobno));
    EXPECT_THAT(valuesOf(cquery, &Cquery::jobno), ElementsAre(staffed.jobno));

    ui.click("Del");
    // The erase question comes first and the assignments are tested after it is confirmed. Even a
    // rejected candidate's line is enough to block the delete.
    ui.answer();
    EXPECT_EQ(ui.answer(), "This joborder has employee assignments - Delete assignments first!!!");
    EXPECT_THAT(valuesOf(joborder, &Joborder::jobno), ElementsAre("10002-0001", staffed.jobno));
}

} // namespace
} // namespace talvs::joborders
