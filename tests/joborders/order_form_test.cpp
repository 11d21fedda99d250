#include "data/contacts.h"
#include "data/job_criteria.h"
#include "data/ledger.h"
#include "joborders/orders.h"
#include "joborders/orders_office.h"
#include "shell/screens/clients.h"
#include "shell/screens/matching.h"

namespace talvs::joborders {
namespace {

class OrderForm : public OrdersOffice {
protected:
    // Reads the row again: order itself keeps the values it was created with.
    Joborder now() const { return stored(joborder, order); }
    // The update has no condition, so it rewrites every job order on file. The tests here keep a
    // single one.
    void change(const std::vector<Assignment>& columns) { db.from(joborder).update(columns); }

    // The status date is set to a day other than today, so a test can tell whether a status change
    // dated the order again.
    const Joborder order = addJobOrder(acme, [](Joborder& row) { row.defamark = 40, row.jobstatusd = weekEnding; });
};

TEST_F(OrderForm, EachCommandTestsItsRight)
{
    list(order, "111111111", "ADAMS, ANN", status::available);
    struct Case {
        Right right;
        Called control;
        // Some rights guard the right click of a button as well as its plain click, so those
        // buttons are listed twice.
        bool byRightClick = false;
    };
    // Order appears under two rights because lacking either one is enough to be refused.
    const Case cases[] = {
        {Right::AddDeleteJobOrder, "Add"},       {Right::AddDeleteJobOrder, "Copy"},
        {Right::AddDeleteJobOrder, "Del"},       {Right::AddDeleteJobOrder, {"Del", 2}},
        {Right::CandidateSearch, "SEARCH"},      {Right::CandidateSearch, {"Add", 2}},
        {Right::JobOrderMarkup, "Markup", true}, {Right::JobOrderStatus, "Status"},
        {Right::DepartmentFilter, "Department"}, {Right::JobOrderClient, "Record"},
        {Right::JobOrderClient, "Record", true}, {Right::PrintJobOrder, "Order"},
        {Right::JobOrderTimecards, "Cards"},     {Right::JobOrderTimecards, "Cards", true},
        {Right::OpenOrdersReport, "Open"},       {Right::OpenOrdersReport, "Open", true},
        {Right::JobOrderFollowUp, "Follow Up"},  {Right::JobOrderPrinting, "Order"},
    };
    // Comparing the whole database shows that no refused command wrote anything before its right
    // was tested.
    const std::string before = dump(db);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control.name);
        // One right is missing at a time and is granted again at the end of the pass, so a refusal
        // can be put down to that right.
        revoke(each.right);
        openOrders();
        each.byRightClick ? ui.rightClick(each.control) : ui.click(each.control);
        expectNoAccess();
        ui.close();
        grant(each.right);
    }
    EXPECT_EQ(dump(db), before);
}

TEST_F(OrderForm, OpeningsFollowTheStatusWhichIsDatedOnlyWhenItChanges)
{
    // A blank status is filled in as Open when the form opens. With the row locked elsewhere that
    // has to wait, and the form must still show the order.
    change({{&Joborder::jobstatus, ""}});
    Lock lock = db.connect().lockRow(joborder, order.rowId);
    openOrders();
    EXPECT_EQ(shownOrder(), order.jobno) << "an order in use can be looked at";
    ui.click("Skill Code");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    ui.close();
    lock.release();

    openOrders();
    EXPECT_EQ(now().jobstatus, "Open");
    // Choosing the status already set must leave the date at weekEnding; the different status
    // chosen below moves it to today.
    ui.choose("Status", "Open");
    ui.keys("{Tab}");
    EXPECT_EQ(now().jobstatusd, weekEnding);

    ui.choose("Status", "Client Filled");
    EXPECT_FALSE(now().openings);
    EXPECT_EQ(now().jobstatusd, today);
    EXPECT_EQ(shownOrder(), order.jobno) << "it stays in sight although it has left the openings";
    ui.close();

    change({{&Joborder::jobstatusd, Date()}});
    revoke(Right::JobOrderStatus);
    // The order has left the openings, so the form is opened on its client to reach it.
    openOrders("10001");
    // The date can be picked without the status right. Closing the window then leaves today in the
    // blank date.
    ui.rightClick("Status");
    EXPECT_EQ(ui.title(), "Select Status Date");
    ui.close();
    EXPECT_EQ(now().jobstatusd, today);
}

TEST_F(OrderForm, RatesAndOtherFields)
{
    add(gl, {}, [](Gl& account) { account.glno = "8123", account.name = "PLACEMENT FEES"; });
    addUser("MARY");
    openOrders();
    EXPECT_EQ(ui.text("Markup"), "50.00%");
    ui.type("Pay", "-15");
    EXPECT_EQ(now().payrate, 15) << "a rate cannot be keyed below zero";
    // The bill rate is not zero, so a new pay rate leaves it at 18.
    EXPECT_EQ(now().billrate, 18);
    ui.type("Bill", "0");
    EXPECT_EQ(ui.text("Markup"), "");
    // With the bill rate at zero, the pay rate fills it from the order's markup of 40: 15 x 1.40 =
    // 21.
    ui.type("Pay", "15");
    EXPECT_EQ(now().billrate, 21);
    ui.click("Markup");
    ui.keys("62.5{Enter}");
    // 15 x 1.625 = 24.375, rounded to 24.38.
    EXPECT_EQ(now().billrate, 24.38_d);

    // Stored trimmed and in capitals, as GATE B.
    ui.type("Report At", "  gate b ");
    ui.rightClick("Staffer");
    ui.pick("MARY");
    ui.rightClick("Skill Code");
    ui.pick("WHSE");
    ui.click("Invoice Type");
    ui.pick("8123");
    EXPECT_EQ(ui.text("Invoice Type"), "8123 -- PLACEMENT FEES");
    const Joborder edited = now();
    EXPECT_EQ(std::tie(edited.reportat, edited.tookit, edited.skillcode), std::tuple("GATE B", "MARY", "WHSE"));
}

TEST_F(OrderForm, SkillAndJobTypePickersGiveTheRowMovedToHoweverClosed)
{
    add(jskill, {.wskill = "M", .title = "Medical"});
    const std::string started = now().skillcode;
    // If the order already had WHSE, the checks below would pass without the picker doing
    // anything.
    ASSERT_NE(started, "WHSE");
    openOrders();
    for (const std::string& closing : {"{Escape}", "close box"}) {
        SCOPED_TRACE(closing);
        const auto close = [&] { closing == "close box" ? ui.close() : ui.keys(closing); };
        for (const bool byCode : {false, true}) {
            // Closes the form left open by the line above or by the last pass, so that the reset
            // values are what the reopened form loads.
            ui.close();
            change({{&Joborder::skillcode, started}, {&Joborder::qtype, ""}});
            openOrders();
            byCode ? ui.rightClick("Skill Code") : ui.click("Skill Code");
            EXPECT_FALSE(ui.has("Cancel"));
            ui.grid().click(ui.grid().rowOf("WHSE"));
            close();
            EXPECT_EQ(now().skillcode, "WHSE");
        }
        ui.click("SKILL");
        ui.grid().click(ui.grid().rowOf("Medical"));
        close();
        EXPECT_EQ(now().qtype, "M");
    }
}

TEST_F(OrderForm, ConfirmingTheMarkupShownLeavesTheBillRate)
{
    // Each markup is one that could not be typed: finer than the box shows (33.33% would give 39,999), above 999,
    // below 0, or between 999 and 999.99.
    struct Case {
        Decimal pay, bill;
        std::string caption;
    };
    // The captions follow from bill / pay - 1: 5,000 / 100 gives 4900% and 15 / 20 gives -25%.
    // Enter alone must keep the stored bill rate and not work it out again from the caption.
    const Case cases[] = {
        {30'000, 40'000, "33.33%"}, {100, 5'000, "4900.00%"}, {20, 15, "-25.00%"}, {10, 109.95_d, "999.50%"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        change({{&Joborder::payrate, each.pay}, {&Joborder::billrate, each.bill}});
        openOrders();
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.click("Markup");
        ui.keys("{Enter}");
        EXPECT_EQ(now().billrate, each.bill);
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.close();
    }
}

TEST_F(OrderForm, AnOrderDeletedMeanwhileLeavesNothingForTheNextOfItsNumber)
{
    addEmployee("111111111", "ADAMS, ANN");
    add(jskill, {.wskill = "M", .title = "Medical"});
    openOrders();
    ui.click({"Add", 2});
    ui.answer();
    // The order goes while the employee picker is still open, through another connection, so the
    // form works from a stale copy.
    deleteOrder(db.connect(), order);
    // Taken after the delete, so any row written for the missing order shows up. Such rows would
    // pass to a later order, since numbers count on from the highest on file and 10001-0001 can be
    // given out again.
    const std::string before = dump(db);

    ui.pick("ADAMS, ANN");
    EXPECT_EQ(ui.answer(), "Job order 10001-0001 is not on file.");
    EXPECT_THROW(prepareCriteria(db, order.jobno), Refusal);
    Joborder medical = order;
    medical.qtype = "M";
    EXPECT_THROW(setJobType(db, medical, "M"), Refusal);
    EXPECT_EQ(dump(db), before);
}

TEST_F(OrderForm, AJobTypeBringsItsCustomScreenOnce)
{
    change({{&Joborder::qtype, ""}});
    add(jskill, {.wskill = "M", .title = "Medical", .t = {"Phlebotomy"}});
    const auto& searches = standIn(screens::vjobsearch);
    openOrders();
    ui.click("SKILL");
    ui.keys("{Escape}");
    // Leaving the picker without choosing creates no custom-screen row.
    EXPECT_EQ(db.from(jquery).count(), 0);

    // The second pick finds the row already there and must not add another.
    for (int time = 0; time < 2; ++time) {
        ui.click("SKILL");
        ui.pick("Medical");
    }
    EXPECT_EQ(ui.text("SKILL"), "SKILL-M");
    EXPECT_EQ(ui.focused(), "Title");
    ui.click("SKILL");
    ui.click("Industrial");
    EXPECT_EQ(now().qtype, "2");
    // Changing to a type without a custom screen keeps the row and its captions from Medical.
    ASSERT_THAT(valuesOf(jquery, &Jquery::jobno), ElementsAre(order.jobno));
    EXPECT_EQ(db.from(jquery).first()->t[0], "Phlebotomy");

    ui.click("SEARCH");
    // Stops the test here if no search was opened, since the next check reads the first entry.
    ASSERT_EQ(searches.size(), 1U);
    EXPECT_EQ(std::tie(searches[0].jobno, searches[0].client, searches[0].title),
              std::tuple(order.jobno, "ACME TOOL", "GENERAL CLERICAL"));
    // One cquery row and one jresume row stand ready by the time the search opens.
    EXPECT_EQ(db.from(cquery).count() + db.from(jresume).count(), 2);
}

TEST_F(OrderForm, ClientAndDepartment)
{
    add(arcldept, {.number = "10001",
                   .deptname = "Shipping",
                   .contact = "Joe Dock",
                   .phone = "(610)555-0100",
                   .ext = "12",
                   .fax = "(610)555-0101",
                   .email = "joe@acme.example",
                   .cliid = 7});
    change({{&Joborder::descript, "Lifts 50 lbs"}});
    const auto& records = standIn(screens::clientad);
    const auto& departments = standIn(screens::clidept);
    openOrders();

    ui.click("Department");
    ui.pick("Shipping");
    EXPECT_EQ(now().cliid, 7);
    // The form shows the contact in capitals, while the appointment below has it as the department
    // stores it.
    EXPECT_EQ(ui.text("Contact"), "JOE DOCK");
    ui.click("Dept");
    EXPECT_THAT(departments, ElementsAre(Picked{"10001", "ACME TOOL"}));
    ui.click("Record");
    EXPECT_EQ(records.at(0).number, "10001");

    ui.rightClick("Record");
    const Appointment made = desktop.appointments().at(0);
    EXPECT_EQ(made.subject, "ACME TOOL -- No Title -- 10001-0001");
    EXPECT_EQ(made.start, DateTime(today, 8)) << "the order's start has passed";
    // The blank second address line stays as an empty line, and the extension follows the phone
    // number with nothing between: 555-0100 and 12 read 555-010012.
    EXPECT_THAT(made.body, HasSubstr("ACME TOOL\nEAST\n12 MILL ROAD\n\nMEDIA, PA    19063\nShipping\nJoe Dock\n"
                                     "(610)555-010012\nFAX: (610)555-0101\nMailto:joe@acme.example\nLifts 50 lbs"));
    desktop.removePrograms();
    ui.rightClick("Record");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
}

TEST_F(OrderForm, FollowUpsGoToTheLogOrTheCalendar)
{
    open(screens::foldate);
    ui.type("First Follow Up in", "10");
    // An interval of 0 means no second follow-up.
    ui.type("Second Follow Up in", "0");
    ui.type("Third Follow Up in", "30");
    ui.picture("foldate");
    ui.close();
    open(screens::followup, {"ACME TOOL", order.jobno});
    EXPECT_EQ(ui.text("1st"), "") << "there is no start date to count from";
    ui.close();
    change({{&Joborder::startdate, Date(2026, 3, 1)}});
    openOrders();
    ui.click("Follow Up");
    EXPECT_EQ(ui.title(), "ACME TOOL");
    ui.picture("followup");

    const Called add = "Add Joborder Follow Up Information";
    ui.choose("Visit Type", "Visit");
    ui.click(add);
    EXPECT_EQ(ui.answer(), "Are you sure you want to add these comments?");
    // Counted from March 1: 10 days give March 11 and 30 give March 31. The second, at 0, gets no
    // row.
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::callback), ElementsAre(Date(2026, 3, 11), Date(2026, 3, 31)));
    const Arcontac row = db.from(arcontac).first().value();
    EXPECT_EQ(std::tie(row.number, row.action, row.intial, row.date, row.joborder, row.g_v, row.g_p),
              std::tuple("10001", "-10001-0001-Follow Up", "TES", today, true, true, false));

    ui.type("1st", "");
    ui.rightClick(add);
    ui.answer();
    // With the first date cleared and no second, the calendar gets the third alone.
    ASSERT_EQ(desktop.appointments().size(), 1U);
    const Appointment call = desktop.appointments().front();
    EXPECT_EQ(std::tie(call.start, call.durationMinutes, call.subject),
              std::tuple(DateTime(Date(2026, 3, 31), 8), 15, row.action));
    EXPECT_THAT(call.body, HasSubstr("_\nStartdate:03/01/2026\n"));

    ui.click(add);
    ui.answer();
    // The log differs from the calendar here: a cleared first date still gets a row, with a blank
    // callback.
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::callback),
                ElementsAre(testing::_, testing::_, Date(), Date(2026, 3, 31)));
}

TEST_F(OrderForm, TheOlderStatusPickerLeavesTheStatusDate)
{
    for (const auto& [status, isOpen] : {std::pair("Filled", false), std::pair("Reopened", true)}) {
        open(screens::getjobstatus, order.jobno);
        ui.picture("getjobstatus");
        ui.choose("Job Status", status);
        const Joborder set = now();
        // Unlike the form's own Status box, this picker changes the status and the openings but
        // leaves the date at weekEnding.
        EXPECT_EQ(std::tie(set.jobstatus, set.openings, set.jobstatusd), std::tuple(status, isOpen, weekEnding));
    }
}

} // namespace
} // namespace talvs::joborders
