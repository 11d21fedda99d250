/*
 * Opens each receivables report from its screen, or builds it directly, and checks the totals it
 * prints against small ledgers. The ledgers hold rows just inside and just outside each limit, so
 * a wrong comparison or a charge counted twice shows in a total. Where a report depends on
 * accepted statements, the rows are entered before or after acceptStatements on purpose.
 */
#include "receivables/ledger_test.h"
#include "receivables/reports.h"

namespace talvs::receivables {
namespace {

using ArReports = LedgerTest;

TEST_F(ArReports, TheLimitReportListsThoseStrictlyAboveIt)
{
    // 600.01 less 100.00 is 500.01, one cent above the limit. BOLT WORKS stands at exactly 500.00,
    // for its 501 row does not count, and client 99999 has no record to be listed by.
    enter(acme, 1, "500", 600.01_d), enter(acme, 1, "100", 100);
    enter(bolt, 2, "500", 500), enter(bolt, 3, "501", 9);
    enter({.number = "99999", .name = "GONE"}, 4, "500", 900);
    // Without the update the payment would not be applied yet, and the client would stand at
    // 600.01.
    acceptStatements();
    open(screens::overcred);
    ui.type("Enter the Client Limit", "500");
    ui.click("GO");
    const auto& report = preview();
    EXPECT_EQ(report.line("Clients: "), "Clients: 1 500.01 0.01");
    EXPECT_THAT(report.text, AllOf(HasSubstr("Invoices less the payments that statement updates have applied to them"),
                                   Not(HasSubstr("statement update\n"))));
}

TEST_F(ArReports, ClientsWithCreditIncludeThoseBelowZero)
{
    addClient("10003", "ABLE", [](Arcustmr& client) { client.parpay = -8; });
    open(screens::clients_with_credit);
    // 50.00 of ACME TOOL less 8.00 of ABLE. BOLT WORKS has no credit and is not counted.
    EXPECT_EQ(preview().line("Clients: "), "Clients: 2 42.00");
}

TEST_F(ArReports, TheAgedAnalysisGoesByTheCutOffAndTheInvoicesDate)
{
    add(arcldept, {.number = acme.number, .deptname = "ap", .contact = "LEE CHAN", .phone = "(610)555-0188"});
    add(arcldept, {.number = bolt.number, .deptname = "AP Dept", .contact = "NOBODY"});
    // Seen from the cut-off, 10 days back, this invoice is 91 days old and owes 1,000.00 + 15.00 -
    // 400.00 = 615.00.
    enter(acme, 1, "500", 1000, 101), enter(acme, 1, "499", 15, 20), enter(acme, 1, "101", 400, 12);
    // The payment came after the cut-off, so the 200.00 is still open in the report.
    enter(acme, 2, "500", 200, 41), enter(acme, 2, "100", 200, 9);
    enter(acme, 3, "500", 50, 40), enter(acme, 4, "500", 77, 50), enter(acme, 4, "100", 77, 11);
    acceptStatements();
    const Artrans late = enter(bolt, 5, "500", 80, 75, [](Artrans& row) { row.batchdate = today; });
    enter(bolt, 6, "500", 999, 9);

    open(screens::araged);
    ui.click("Screen");
    chooseDate(today - 10);
    // Invoices of 30, 31, 65 and 91 days fall into separate columns. Invoice 6 is dated after the
    // cut-off and is left out.
    EXPECT_EQ(printed.last().line("All clients"), "All clients 50.00 200.00 80.00 615.00 945.00");
    EXPECT_THAT(printed.last().text, AllOf(HasSubstr("LEE CHAN"), HasSubstr("Clerical"), Not(HasSubstr("NOBODY"))));
    // The row was entered with today as its batch date. The report has set it back to the date of
    // the invoice.
    EXPECT_EQ(stored(artrans, late).batchdate, today - 75);

    // Without a print target the cut-off is still asked, and nothing is printed.
    printed.clear();
    open(screens::araged);
    ui.click("Cancel");
    EXPECT_EQ(ui.title(), "Choose A Date");
    chooseDate(today);
    EXPECT_THAT(printed.all(), testing::IsEmpty());
    EXPECT_EQ(ui.title(), "");
}

TEST_F(ArReports, TheSummaryBringsEarlierRowsForwardAndCountsAFoldedChargeOnce)
{
    enter(acme, 1, "500", 1000, 31), enter(acme, 1, "499", 15, 20), enter(acme, 1, "100", 100, 31);
    acceptStatements();
    enter(acme, 2, "500", 200, 30), enter(acme, 2, "300", 7, 10), enter(acme, 2, "250", 3, 1);
    enter(bolt, 3, "650", 80, 1), enter(bolt, 3, "100", 30, 1), enter(bolt, 3, "099", 5, 5),
        enter(bolt, 3, "100", 50, 0);
    open(screens::arsum);
    EXPECT_EQ(ui.title(), "Please enter the start date of the new period:");
    chooseDate(today - 30);
    chooseDate(today - 1);
    // Brought forward are 1,000.00 + 15.00 - 100.00 = 915.00, with the charge inside its invoice
    // although its own date lies in the period. Then 915.00 + 280.00 + 7.00 - 3.00 - 30.00 =
    // 1,169.00. The 099 row appears in no column, and today's payment lies after the period.
    EXPECT_EQ(preview().line("All clients"), "All clients 915.00 280.00 7.00 3.00 30.00 1,169.00");
}

TEST_F(ArReports, TheTopTenAreSharesOfAllThatWasInvoiced)
{
    for (int i = 1; i <= 10; ++i)
        enter(addClient(std::to_string(20000 + i), "CLIENT " + std::string(1, 'A' + i)), i, "500", 60);
    enter(acme, 11, "500", 150), enter(acme, 12, "500", 50), enter(acme, 13, "500", 999, 8);
    enter(bolt, 14, "501", 999);
    open(screens::clienttop10);
    choosePeriod(7);
    const PrintCapture::Printout top = preview();
    // All invoices of the period come to 800.00: ten of 60.00 and the 200.00 of ACME TOOL. The
    // 999.00 rows are left out, one for its date and one for its code.
    EXPECT_EQ(top.line("ACME"), "1 ACME TOOL 10001 PAT MORGAN 200.00 25.0%");
    // Eleven clients were invoiced, so one of 60.00 drops off the list but still counts in the
    // whole: 740.00 of 800.00 is 92.5%.
    EXPECT_EQ(top.line("Total"), "Total 740.00 92.5%");
}

TEST_F(ArReports, AnEmptyLedgerGivesEmptyReports)
{
    const DateRange day{today, today};
    // A share or a total over no rows must not fail, and the layout name tells which report did.
    for (const Report& report : {overcred(db, 0), araged3(db, today, progress), arsum(db, day), clienttop10(db, day)}) {
        station.printTo(PrintTarget::screen(), report);
        EXPECT_THAT(printed.last().text, testing::ContainsRegex("No(thing)? ")) << report.layout();
    }
}

} // namespace
} // namespace talvs::receivables
