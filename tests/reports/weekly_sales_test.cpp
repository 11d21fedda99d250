/*
 * Sets up two clients with a few invoices and contacts around one March week and checks what the
 * sales analysis makes of them, first through weeklySales and then through the screen that prints
 * a contact and an invoice report. The clients have their salespeople crosswise, so a report for
 * one person shows which field each half goes by. The expected figures start from the rows added
 * in SetUp.
 */
#include "data/code_tables.h"
#include "reports/weekly_sales.h"
#include "reports_office.h"

// Weekly Sales Analysis over two clients whose salesperson for contacts and for sales differ.
namespace talvs::reports {
namespace {

class WeeklySales : public ReportsOffice {
protected:
    void SetUp() override
    {
        add(arslsman, {.code = "JS", .name = "JONES, SAM"});
        add(arslsman, {.code = "KL", .name = "LEE, KIM"});
        // The invoice report goes by csalesman and the contact report by salesman. For JS that
        // means the invoices of acme and the contacts of bolt; with equal fields a mix-up would
        // not show.
        change(arcustmr, acme, [](Arcustmr& client) { client.csalesman = "JS", client.salesman = "KL"; });
        change(arcustmr, bolt, [](Arcustmr& client) { client.csalesman = "KL", client.salesman = "JS"; });
        invoice(acme, 1001, "500", {2026, 3, 2}, {2026, 3, 2}, 1250);
        invoice(acme, 1002, "500", {2026, 3, 3}, {2026, 3, 9}, 300); // posted after the period
        invoice(bolt, 1003, "500", {2026, 3, 4}, {2026, 3, 4}, 480.50_d);
        // It shares its number with the first invoice but has another transcode, so it must
        // neither count as an invoice nor reduce the total.
        invoice(acme, 1001, "100", {2026, 3, 4}, {2026, 3, 4}, -100); // a payment
        contact(acme, {2026, 3, 2}, [](Arcontac& c) { c.g_m = c.g_p = true, c.action = "Sent the rate sheet"; });
        contact(acme, {2026, 3, 3}, [](Arcontac& c) { c.g_v = true; });
        contact(bolt, {2026, 3, 4}, [](Arcontac& c) { c.g_f = true, c.action = "Met the plant manager"; });
        // Made before the period: if the dates were ignored, the mail count would be 2.
        contact(bolt, {2026, 2, 20}, [](Arcontac& c) { c.g_m = true; });
    }

    void invoice(const Arcustmr& client, std::int64_t number, const char* code, Date made, Date posted, Decimal amount)
    {
        Artrans row;
        row.number = client.number, row.invoicenbr = number, row.transcode = code;
        row.transdate = made, row.batchdate = posted, row.amount = amount;
        add(artrans, row);
    }
    // The adjustment runs after the client, day and initials are filled in and before the row is
    // stored, so it can set marks and also override any of those.
    void contact(const Arcustmr& client, Date day, const Adjust<Arcontac>& adjust)
    {
        Arcontac row;
        row.number = client.number, row.date = day, row.intial = "TES";
        adjust(row);
        add(arcontac, row);
    }

    const DateRange march{{2026, 3, 1}, {2026, 3, 7}};
};

TEST_F(WeeklySales, CountsForEverybody)
{
    const SalesAnalysis analysis = weeklySales(db, march, std::nullopt);
    EXPECT_EQ(analysis.invoices.size(), 3U) << "every invoice made in the period";
    EXPECT_EQ(analysis.counts.templ, 2);
    // A contact both mail and phone counts once under each and once in all.
    EXPECT_EQ(std::tuple(analysis.counts.tmail, analysis.counts.tphone, analysis.counts.tvisit, analysis.counts.tpr,
                         analysis.counts.tapp, analysis.counts.tface, analysis.counts.tstat),
              std::tuple(1, 1, 1, 0, 0, 1, 3));
}

TEST_F(WeeklySales, AllSalesPersonsPrintBothReportsAsOneJob)
{
    open(screens::salesrep);
    EXPECT_EQ(ui.title(), "Report By");
    ui.click("All Sales Persons");
    period(march);
    onScreen();
    EXPECT_THAT(printed.layouts(), ElementsAre("salesrep", "salesfig"));
    const auto& contacts = printed.of("salesrep");
    EXPECT_EQ(contacts.line("Contacts:"),
              "Contacts: 3 Mail: 1 Phone: 1 Visit: 1 P/R: 0 Appointment: 0 Face to face: 1");
    EXPECT_THAT(contacts.line("Sent the rate sheet"), HasSubstr("03/02/2026 TES X X"));
    const auto& invoices = printed.of("salesfig");
    EXPECT_EQ(invoices.line("1002"), "") << "posted after the period";
    // 1,250.00 + 480.50 = 1,730.50: the late invoice of 300 and the payment of 100 both stay out.
    EXPECT_EQ(invoices.line("Clients invoiced:"), "Clients invoiced: 2 Invoices: 2 1,730.50");
}

TEST_F(WeeklySales, OneSalesPersonCountsContactsAndInvoicesByTheirOwnCodes)
{
    open(screens::salesrep);
    ui.click("One Sales Person");
    period(march);
    EXPECT_EQ(ui.title(), "Which Salesman");
    ui.pick("JONES, SAM");
    onScreen();
    // JS sells to ACME and works BOLT as a prospect.
    const auto& contacts = printed.of("salesrep");
    EXPECT_EQ(contacts.line("Contacts:"),
              "Contacts: 1 Mail: 0 Phone: 0 Visit: 0 P/R: 0 Appointment: 0 Face to face: 1");
    EXPECT_EQ(contacts.line("Sent the rate sheet"), "");
    EXPECT_THAT(contacts.line("Met the plant manager"), HasSubstr("BOLT WORKS"));
    EXPECT_EQ(printed.of("salesfig").line("Clients invoiced:"), "Clients invoiced: 1 Invoices: 1 1,250.00");
}

TEST_F(WeeklySales, TheSalespersonMovedToIsTheOneReportedHoweverTheListIsClosed)
{
    for (const std::string& closing : {"{Escape}", "close box"}) {
        SCOPED_TRACE(closing);
        // Without this the second pass could read the first one's printout and succeed on it.
        printed.clear();
        open(screens::salesrep);
        ui.click("One Sales Person");
        period(march);
        EXPECT_FALSE(ui.has("Cancel"));
        // The row is only clicked, not picked, and either way of closing the list must then take
        // it. There is no Cancel, so leaving the list does not stop the report.
        ui.grid().click(ui.grid().rowOf("JONES, SAM"));
        closing == "close box" ? ui.close() : ui.keys(closing);
        onScreen();
        EXPECT_EQ(printed.of("salesfig").line("Clients invoiced:"), "Clients invoiced: 1 Invoices: 1 1,250.00");
    }
}

TEST_F(WeeklySales, WithoutContactsOrDates)
{
    db.from(arcontac).remove();
    open(screens::salesrep);
    ui.click("All Sales Persons");
    period({{2026, 3, 2}, {2026, 3, 2}});
    onScreen();
    EXPECT_EQ(printed.of("salesrep").line("Contacts:"),
              "Contacts: 0 Mail: 0 Phone: 0 Visit: 0 P/R: 0 Appointment: 0 Face to face: 0");

    printed.clear();
    open(screens::salesrep);
    ui.click("All Sales Persons");
    // The empty start date is what stops this run: the run above had no contacts either and still
    // printed, with zeros.
    ui.type("Start Date", "");
    ui.click("OK");
    onScreen();
    EXPECT_EQ(ui.title(), "No Report To Generate");
    EXPECT_EQ(ui.answer(), "Sorry no records or dates chosen!!!");
    EXPECT_THAT(printed.all(), IsEmpty());
}

} // namespace
} // namespace talvs::reports
