/*
 * Drives the print buttons of the order screen and checks the captured layouts, then checks the
 * order listing through a direct call to jobListing and through its own window. The fixture builds
 * one order with five candidates, and printsInOrder looks for names and figures in sequence on a
 * printout. Tests change rights, rows or criteria first and print afterwards, so each printout has
 * to reflect the change.
 */
#include "data/job_criteria.h"
#include "joborders/listing.h"
#include "joborders/orders.h"
#include "joborders/orders_office.h"
#include "shell/screens/matching.h"

namespace talvs::joborders {
namespace {

class OrderPrinting : public OrdersOffice {
protected:
    // The order member has its own initializer, so it exists before this body runs and the
    // candidates can be put on it.
    OrderPrinting()
    {
        add(arcldept,
            {.number = "10001", .deptname = "SHIPPING", .contact = "JOE DOCK", .phone = "(610)555-0100", .cliid = 7});
        add(jtitle, {.jobno = order.jobno, .title = "Forklift Licence"});
        list(order, "111111111", "ZORN, ZOE", status::interested, 60);
        list(order, "222222222", "ADAMS, ANN", status::interested, 50);
        list(order, "333333333", "COLE, CY", status::tempToHire, 37);
        list(order, "444444444", "BOSS, BEA", status::confirmed, 0, [](Premploy& e) { e.pcycle = staffCycle; });
        Prassign placed = list(order, "555555555", "YOUNG, YAN", status::confirmed);
        // The three arrays run in parallel: day, start and finish at one index make one stretch,
        // such as Mon 7:00-15:30.
        placed.m = {"Mon", "Tue"};
        placed.st = {"7:00", "8:00"};
        placed.f = {"15:30", "12:00"};
        db.update(prassign, placed);
    }

    /// Whether the texts stand on the printout in this order.
    bool printsInOrder(const char* layout, const Texts& texts)
    {
        // Each search resumes at the start of the last match, not behind it, so overlapping texts
        // also pass. After a miss the position is npos and stays npos, so one missing text fails
        // the whole sequence.
        std::size_t at = 0;
        for (const std::string& text : texts)
            at = printed.of(layout).text.find(text, at);
        return at != std::string::npos;
    }

    const Joborder order = addJobOrder(acme, [](Joborder& row) {
        row.cliid = 7;
        row.empneed = 3;
        // Two candidates are confirmed, BOSS and YOUNG, so a recount has to turn this 9 into 2.
        row.emphave = 9;
        row.tookit = "MARY";
        row.hours = "7 AM TO 3:30 PM";
        row.reportat = "DOCK 4";
        row.descript = "Packs and labels outgoing orders.";
    });
};

TEST_F(OrderPrinting, TheOrderAndItsCandidates)
{
    // YOUNG loses only the Premplo2 row. The assignment stays, yet joblist must then leave the
    // name out.
    db.from(premplo2).where(&Premplo2::emp_number, "555555555").remove();
    openOrders();
    ui.click("Order");
    ui.click("Cancel");
    EXPECT_THAT(printed.layouts(), IsEmpty());

    ui.click("Order");
    ui.click("Screen");
    EXPECT_THAT(printed.layouts(), ElementsAre("jobord", "joblist"));
    EXPECT_TRUE(printsInOrder("jobord", {"10001-0001", "JOE DOCK", "50.00%", "Forklift Licence", "Packs and labels"}));
    // BOSS leads with a score of 0 because the confirmed status outweighs ZORN's 60. COLE's 37
    // less 10,000 gives the -9963.
    EXPECT_TRUE(printsInOrder("joblist", {"BOSS", "ZORN", "ADAMS", "COLE", "-9963"})) << "by the priority alone";
    EXPECT_THAT(printed.of("joblist").text, Not(HasSubstr("YOUNG")));
}

TEST_F(OrderPrinting, CardsRecountAndLeaveOutHiddenStaff)
{
    revoke(Right::ViewStaff);
    openOrders();
    ui.click("Cards");
    ui.click("Cancel");
    // The recount is stored even though the printout was cancelled, and it includes BOSS, whom the
    // revoked right hides from the cards.
    EXPECT_EQ(stored(joborder, order).emphave, 2);

    ui.click("Cards");
    ui.click("Screen");
    EXPECT_TRUE(printsInOrder("assgtime", {"YOUNG", "JOE DOCK"}));
    ui.rightClick("Cards");
    ui.click("Screen");
    // ADAMS with 50 comes before ZORN with 60 here, the reverse of joblist.
    EXPECT_TRUE(printsInOrder("qassgtime", {"YOUNG", "Mon 7:00-15:30; Tue 8:00-12:00", "ADAMS", "ZORN", "COLE"}));
    EXPECT_THAT(printed.text(), Not(HasSubstr("BOSS")));
}

TEST_F(OrderPrinting, TheListingPicksEachStatusByItsOwnDate)
{
    const Date early(2026, 1, 5);
    addJobOrder(acme, [&](Joborder& o) { changeStatus(o, "Cancelled", today), o.enddate = early; });
    addJobOrder(acme, [&](Joborder& o) { changeStatus(o, "Pending", early), o.enddate = today, o.qtype = ""; });
    addJobOrder(acme, [&](Joborder& o) { o.startdate = early, o.orddate = today; });
    addJobOrder(acme, [&](Joborder& o) { o.skillcode = ""; });
    addJobOrder(acme, [&](Joborder& o) { o.qtype = "2"; });
    db.from(joborder).where(rowId() == order.rowId).update({{&Joborder::orddate, early}});

    const DateRange march{today.firstOfMonth(), today};
    ListingCriteria criteria{.openDates = march, .otherDates = march};
    const auto listed = [&] {
        const Report report = jobListing(db, criteria, {"1", ""}, Listing::Detail);
        Texts jobs;
        // The cast is unchecked: it holds only while the rows of this listing are OrderSummary
        // records.
        for (const Record* row : report.chosenRows())
            jobs.push_back(static_cast<const OrderSummary*>(row)->jobno);
        return jobs;
    };
    EXPECT_THAT(listed(), IsEmpty());
    criteria.statuses.fill(true);
    // Open orders go by start date, the others by the date of their status change. 0001 starts in
    // range and 0002 was cancelled today, while 0004 starts on January 5 and 0003 went pending
    // then.
    EXPECT_THAT(listed(), ElementsAre("10001-0002", "10001-0001"));
    criteria.byOrderDate = criteria.byEndDate = true;
    // The flags swap the result: 0004 was ordered today and 0003 ends today, but 0001's order date
    // and 0002's end date are January 5. 0006, with qtype "2", stays out both times.
    EXPECT_THAT(listed(), ElementsAre("10001-0004", "10001-0003"));
}

TEST_F(OrderPrinting, TheListingWindowPrintsAndRemembers)
{
    addJobOrder(addClient("10002", "BETA"), [](Joborder& o) { changeStatus(o, "Cancelled", today); });
    const auto& openings = standIn(screens::openrept);
    openOrders();
    ui.click("Open");
    EXPECT_EQ(openings.size(), 1U);

    ui.rightClick("Open");
    ui.click("Select All");
    ui.close();
    ui.tick("OPEN");
    ui.tick("CANCELLED");
    ui.type("Open from", "03/01/2026");
    ui.picture("getordst");
    ui.click("Create Report");
    ui.click("Screen");
    // The order of ACME TOOL needs 3 and the one of BETA brings the total to 4. The filled figure
    // is 2, not the 9 stored in emphave.
    EXPECT_EQ(printed.of("allorders").line("All orders"), "All orders (2) 4 2 0 2 0 0 0 0");
    EXPECT_EQ(station.reportDates, (DateRange{{2026, 3, 1}, today}));

    // Nothing is ticked or typed on this second visit, so the summary depends on what the window
    // kept from the first.
    ui.rightClick("Open");
    ui.close();
    ui.rightClick("Create Report");
    ui.click("Screen");
    EXPECT_EQ(printed.of("allordersum").line("ACME TOOL"), "ACME TOOL 1 3 2 0 2 0 0 0 0");
}

} // namespace
} // namespace talvs::joborders
