/*
 * Runs the report dialogs from opening to printout: gross margin, staffer productivity, workers'
 * comp by check, sales by invoice and gross sales. Each test stores its own lines, opens a screen,
 * sets dates and codes, prints, and compares total lines with figures worked by hand. The
 * printouts collect in the fixture's capture, so a test that expects no printout clears it or
 * counts it first. Which table a line goes into matters, because the dialogs read different ones:
 * arinvbak, arinvrcd, postback, postempt or prsnpsht.
 */
#include "data/assignments.h"
#include "data/checks.h"
#include "data/job_orders.h"
#include "data/users.h"
#include "fixture.h"
#include "shell/screens/documents.h"

namespace talvs::profitability {
namespace {

class ReportForms : public ProfitTest {
protected:
    // Answers the print choice that a report button brings up. The reference is to the last
    // printout, so tests that compare it after further prints keep a copy.
    const PrintCapture::Printout& onScreen()
    {
        ui.click("Screen");
        if (printed.all().empty())
            ADD_FAILURE() << ui.title() << ": " << ui.message().text;
        return printed.last();
    }
    // Only fills in the two dates; the test presses the button itself, since these dialogs stay
    // open and have several.
    void period(const std::string& start, const std::string& end)
    {
        ui.type("Start Date", start);
        ui.type("End Date", end);
    }
    // For dialogs that ask for the dates and then go on at OK.
    void chooseRange(const std::string& start, const std::string& end)
    {
        period(start, end);
        ui.click("OK");
    }
};

// The figures of the January invoice 101 and of the line of BOLT WORKS that it also dates, worked by hand: pay
// 925.00, billing 1,387.50, workers' comp on the whole pay 46.25, overhead 208.125 and taxes 92.50.
TEST_F(ReportForms, GrossMarginFromInvoices)
{
    addHistory();
    open(screens::gmgphin);
    EXPECT_EQ(ui.title(), "GMGP");
    EXPECT_TRUE(ui.isTicked("REG"));
    EXPECT_FALSE(ui.isTicked("NTX"));
    EXPECT_FALSE(ui.has("Graph"));
    EXPECT_EQ(ui.text("Start Date"), (today - 6).text());
    period("01/01/2026", "01/31/2026");
    ui.picture("gmgphin");
    ui.click("Print");
    // Copied, because the summary printed further down has to end in the same totals.
    const PrintCapture::Printout all = onScreen();
    EXPECT_EQ(all.line("All clients"), "All clients 59.00 925.00 1,387.50 46.25 208.13 92.50 115.63 8.3%");
    // The TT summary row and the line of code A lie in the period too, but neither is of a ticked
    // code.
    EXPECT_THAT(all.text, AllOf(HasSubstr("BOLT WORKS"), Not(HasSubstr("ZZZZ")), Not(HasSubstr(" A "))));

    ui.type("Company #", acme.number);
    ui.click("Print");
    // The other client's line is gone: 7 hours, 70.00 of pay and 105.00 of billing less than
    // before.
    EXPECT_EQ(onScreen().line("All clients"), "All clients 52.00 855.00 1,282.50 42.75 192.38 85.50 106.88 8.3%");
    // Both clients' numbers begin with these digits, yet neither is found: the number has to match
    // as a whole. The report still prints, with a sentence in place of rows.
    ui.type("Company #", "1000");
    ui.click("Print");
    EXPECT_THAT(onScreen().text, HasSubstr("No billed time in this period."));

    ui.type("Company #", "");
    ui.rightClick("Print");
    const PrintCapture::Printout& summary = onScreen();
    EXPECT_EQ(summary.layout, "gmgprs");
    EXPECT_THAT(summary.text, Not(HasSubstr("ADAMS")));
    EXPECT_EQ(summary.line("All clients"), all.line("All clients"));

    // The right is tested at each click, not just on opening: the dialog is already open here and
    // refuses all the same.
    revoke(Right::GrossMarginFromInvoices);
    ui.click("Print");
    expectNoAccess();
}

TEST_F(ReportForms, GrossMarginHistoryCostsNonTaxablePay)
{
    const auto posted = [&](const char* code, Decimal units, Decimal pay, Decimal bill, const char* skill) {
        add(postback, {}, [&](Postempt& line) {
            line.number = acme.number, line.c_name = acme.name, line.transcode = code, line.skillcode = skill;
            // Two days back falls within the dates the dialog proposes, today - 6 to today, so the
            // test types none.
            line.units = units, line.payrate = pay, line.billrate = bill, line.batchdate = today - 2;
            line.emplname = "ADAMS", line.joborder = job1;
        });
    };
    posted("R", 10, 20, 30, "WELD");
    posted("NTX", 1, 100, 100, "WELD");
    // This line and the next, of an unknown and of a blank skill, are left out altogether: the
    // total stays at 11.00 hours. The listing from invoices does count a line of unknown skill, at
    // no workers' comp.
    posted("R", 5, 10, 15, "ZZZ");
    posted("R", 5, 10, 15, "");
    // The chart window is replaced by a recorder, which keeps the chart file and the values each
    // opening was given.
    const auto& charts = standIn(screens::talvcrht);
    open(screens::gmgph);
    // NTX has to be ticked for its line to count. Here it does bear workers' comp, 100.00 x 0.05 =
    // 5.00, unlike in the reports from invoices.
    ui.tick("NTX");
    ui.click("Print");
    // Pay 300.00, billing 400.00, workers' comp 10.00 + 5.00, overhead 60.00, taxes 30.00.
    EXPECT_EQ(onScreen().line("All clients"), "All clients 11.00 300.00 400.00 15.00 60.00 30.00 (5.00) -1.3%");
    ui.rightClick("Print");
    const PrintCapture::Printout& summary = onScreen();
    EXPECT_EQ(summary.layout, "gmgprsum");
    EXPECT_EQ(summary.line("ACME TOOL"), "ACME TOOL (10001) 11.00 300.00 400.00 15.00 60.00 30.00 (5.00) -1.3%");
    EXPECT_EQ(ui.tip("Graph"), "Right Click For Summary");
    ui.click("Graph");
    // Stops the test here if no chart was opened, as the next lines index the first one.
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].chartFile, "gmgp.chr");
    EXPECT_TRUE(charts[0].values.at("grsale").text().ends_with("NTX"));
    EXPECT_EQ(charts[0].values.at("cust"), Value(""));
    // The period is also left in the station's report dates when the chart opens.
    EXPECT_EQ(station.reportDates, (DateRange{today - 6, today}));
}

TEST_F(ReportForms, DailyGrossMarginOfThePostedTimeNotYetPaidAndBilled)
{
    // The table is a parameter so that the same kind of line can be stored as open time and as
    // time already paid and billed.
    const auto posted = [&](const Table<Postempt>& table, const char* code, Decimal units, Date day,
                            const Arcustmr& client) {
        add(table, {}, [&](Postempt& line) {
            line.number = client.number, line.c_name = client.name, line.transcode = code, line.skillcode = "WELD";
            line.units = units, line.payrate = 20, line.billrate = 30, line.batchdate = day;
            line.emplname = "ADAMS", line.joborder = job1;
        });
    };
    posted(postempt, "R", 10, today - 6, acme); // on the start date
    posted(postempt, "R", 2, today, acme);      // on the end date
    posted(postempt, "OT", 1, today, acme);     // not a ticked code once REG stands alone
    posted(postempt, "R", 4, today - 7, acme);  // before the period
    posted(postback, "R", 8, today, acme);      // paid and billed already
    const auto& charts = standIn(screens::talvcrht);
    open(screens::gmgpdaily);
    EXPECT_EQ(ui.title(), "GMGP");
    // With OT and DT off, REG is the one code left.
    ui.tick("OT", false);
    ui.tick("DT", false);
    // Blanks around the number are ignored, otherwise no client would match.
    ui.type("Company #", "  " + acme.number + " ");
    ui.click("Print");
    // 12 hours: pay 240.00, billing 360.00, workers' comp 0.05 x 240 = 12.00, overhead 0.15 x 360 = 54.00, taxes
    // 0.10 x 240 = 24.00; profit 360 - 54 - 240 - 24 - 12 = 30.00, 8.3% of billing.
    const PrintCapture::Printout detail = onScreen();
    EXPECT_EQ(detail.layout, "gmgprs");
    EXPECT_EQ(detail.line("All clients"), "All clients 12.00 240.00 360.00 12.00 54.00 24.00 30.00 8.3%");
    // A right click on this button prints the summary and opens no chart; the count of one chart
    // below depends on that.
    ui.rightClick("Graph");
    EXPECT_EQ(onScreen().layout, "gmgprsum");
    ui.click("Graph");
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].chartFile, "gmgp.chr");
    // Each ticked code takes a slot of three characters, filled up with blanks.
    EXPECT_EQ(charts[0].values.at("grsale"), Value("R  "));
    // The boxes read REG, OT, DT, PERM, VAC, SICK, OPY, NTX, HOL; the slots keep the codes' own order.
    EXPECT_EQ(ui.widget("SICK")->y(), ui.widget("VAC")->y());
    EXPECT_GT(ui.widget("SICK")->x(), ui.widget("VAC")->x());
    EXPECT_GT(ui.widget("HOL")->y(), ui.widget("SICK")->y());
    EXPECT_GT(ui.widget("HOL")->x(), ui.widget("NTX")->x());
    // Ticked in the order HOL, SICK, NTX, while the boxes stand as SICK, NTX, HOL. The chart gets
    // H, S, NTX, which is neither, so the slots follow an order of their own.
    ui.tick("HOL");
    ui.tick("SICK");
    ui.tick("NTX");
    ui.click("Graph");
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[1].values.at("grsale"), Value("R  H  S  NTX"));

    // The summary from "Graph" needs the right that "Print" needs.
    revoke(Right::GrossMarginFromInvoices);
    // Earlier printouts are dropped so that the final check proves that neither click printed.
    printed.clear();
    ui.rightClick("Graph");
    expectNoAccess();
    ui.click("Print");
    expectNoAccess();
    EXPECT_TRUE(printed.all().empty());
}

// The start date's dialog answers with the date typed in it however it is closed, by Escape too.
TEST_F(ReportForms, DailyGrossMarginTakesTheStartTypedInTheDateDialog)
{
    open(screens::gmgpdaily);
    // A different date goes in first, so that 03/20 can only have come from the dialog.
    ui.type("Start Date", "03/02/2026");
    ui.rightClick("Start Date");
    EXPECT_EQ(ui.title(), "Choose A Starting Date");
    ui.click("Date");
    ui.keys("03/20/2026{Escape}");
    EXPECT_EQ(ui.title(), "GMGP");
    EXPECT_EQ(ui.text("Start Date"), "03/20/2026");
}

TEST_F(ReportForms, GrossMarginOfTheLatestRun)
{
    // The current run is read from arinvrcd, so the helper's default table, arinvbak, is
    // overridden; the empty braces merely fill the place of the adjustment.
    line(107, job1, "R", 10, 20, 30, "ADAMS", {}, arinvrcd);
    line(107, job1, "NTX", 1, 100, 100, "ADAMS", {}, arinvrcd);
    // A summary row with 500.00 of billing. The total of 400.00 below shows that it is passed
    // over.
    line(107, "", "TX", 1, 0, 500, "ZZZZZ", {}, arinvrcd);
    invoiceRow(107, today);
    open(screens::gmgpin);
    EXPECT_TRUE(ui.isTicked("NTX"));
    ui.click("Print");
    // Pay 300.00, billing 400.00, workers' comp 10.00 and none on the non-taxable line.
    EXPECT_EQ(onScreen().line("All clients"), "All clients 11.00 300.00 400.00 10.00 60.00 30.00 0.00 0.0%");
    printed.clear();
    // In this dialog a right click prints nothing; the capture was emptied just before to prove
    // it.
    ui.rightClick("Print");
    EXPECT_TRUE(printed.all().empty());
}

TEST_F(ReportForms, StafferProductivityFromInvoices)
{
    // The staffer is written pat, pat and Pat on the order and its lines. The report gathers them
    // under PAT, and the order's row reads PAT afterwards.
    const Joborder order = addJobOrder(acme, [](Joborder& row) { row.tookit = "pat"; });
    addJobOrder(acme);
    // The employee number matches the one the line helper builds, 1000 plus the first letter of
    // the name. The R line of that employee names no staffer and reaches LEE through this
    // assignment.
    add(prassign, {.emp_number = "1000C", .jobno = job2, .tookit = "lee"});
    // No invoice row is stored for invoice 1, so this report does not need one. The lines carry
    // today as their batch date, which is the period proposed.
    line(1, job1, "R", 40, 15, 22.5_d, "ADAMS", [](Arinvrcd& row) { row.tookit = "pat"; });
    line(1, job1, "OT", 10, 22.5_d, 33.75_d, "ADAMS", [](Arinvrcd& row) { row.tookit = "Pat"; });
    line(1, job2, "R", 20, 10, 16, "COHEN");
    line(1, job2, "P", 1, 0, 1000, "EVANS", [](Arinvrcd& row) { row.tookit = "lee"; });
    open(screens::dogmgp);
    EXPECT_EQ(ui.text("Start Date"), today.text());
    EXPECT_EQ(station.reportDates.first, weekEnding); // proposed, though the dialog opens on today
    ui.click("OK");
    const PrintCapture::Printout& report = onScreen();
    EXPECT_EQ(report.layout, "tooksumm");
    EXPECT_EQ(report.line("PAT:"), "PAT: 1 employees, 1 clients, placements $0.00 50.00 825.00 1,237.50 41.25");
    // The placement counts its employee and its fee, but adds nothing to the hours, pay, billing
    // or workers' comp that follow.
    EXPECT_EQ(report.line("LEE:"), "LEE: 2 employees, 1 clients, placements $1,000.00 20.00 200.00 320.00 10.00");
    // The grand total does take the fee in: 1,237.50 + 320.00 + 1,000.00.
    EXPECT_THAT(report.text, AllOf(Not(HasSubstr("EVANS")), HasSubstr("$2,557.50")));
    EXPECT_EQ(stored(joborder, order).tookit, "PAT");
}

TEST_F(ReportForms, StafferProductivityOfNothing)
{
    open(screens::dogmgp2);
    ui.click("OK");
    const PrintCapture::Printout& report = onScreen();
    EXPECT_THAT(report.text, HasSubstr("No billed time in this period."));
}

TEST_F(ReportForms, CompByCheck)
{
    add(prsnpsht, {.snp_number = "1000A", .snp_ename = "ADAMS", .snp_mskill = "WELD", .snp_ckdate = today},
        [](Check& c) { c.snp_otpay = 300, c.snp_gross = 300; });
    add(prsnpsht, {.snp_number = "1000A", .snp_ename = "ADAMS", .snp_mskill = "WELD", .snp_ckdate = today - 1},
        [](Check& c) { c.snp_regpay = 100, c.snp_nontax = 40, c.snp_gross = 140; });
    // This skill is not on file, so the check falls under no part of 3365, but its employee is
    // still one of the two paid.
    add(prsnpsht, {.snp_number = "1000B", .snp_ename = "BAKER", .snp_mskill = "ZZZ", .snp_ckdate = today},
        [](Check& c) { c.snp_regpay = 100, c.snp_gross = 100; });
    open(screens::wcpay);
    chooseRange((today - 7).text(), today.text());
    ui.click("Screen");
    EXPECT_EQ(ui.title(), "Click OK For No Detail Information");
    // The box asks about the summary, so Cancel is the way to the detailed report and OK to the
    // short one.
    EXPECT_EQ(ui.answer("Cancel"), "Do you want the summary report");
    const PrintCapture::Printout& detail = printed.last();
    EXPECT_EQ(detail.layout, "wcpay");
    EXPECT_THAT(detail.text, HasSubstr("Employees paid: 2"));
    // 0.05 x 300 / 1.5 and 0.05 x 100; the non-taxable 40 costs nothing.
    EXPECT_EQ(detail.line("3365: 2 checks"),
              "3365: 2 checks 100.00 300.00 0.00 40.00 440.00 5.0000 10.0000 0.0000 15.0000");

    // Opened again with the proposed dates, which take in today's check but not yesterday's: the
    // 100.00 regular and 40.00 non-taxable are gone from the line below.
    open(screens::wcpay);
    ui.click("OK");
    ui.click("Screen");
    ui.answer("OK");
    EXPECT_THAT(printed.last().text, Not(HasSubstr("ADAMS")));
    EXPECT_EQ(printed.last().line("3365"),
              "3365 WELDING rate 0.0500 0.00 300.00 0.00 0.00 300.00 0.0000 10.0000 0.0000 10.0000");
}

// Each cost is kept to four places as the line is made: 0.05 x 100.00 / 1.5 = 3.33333 is 3.3333, and three of them
// add up to 9.9999, under the code and under all codes.
TEST_F(ReportForms, CompByCheckTotalsTheCostsItPrints)
{
    for (int day = 0; day < 3; ++day) {
        add(prsnpsht, {.snp_number = "1000A", .snp_ename = "ADAMS", .snp_mskill = "WELD", .snp_ckdate = today - day},
            [](Check& c) { c.snp_otpay = 100, c.snp_gross = 100; });
    }
    open(screens::wcpay);
    chooseRange((today - 7).text(), today.text());
    ui.click("Screen");
    ui.answer("Cancel");
    const PrintCapture::Printout& detail = printed.last();
    for (int day = 0; day < 3; ++day)
        EXPECT_THAT(detail.line("ADAMS " + (today - day).text()), testing::EndsWith(" 0.0000 3.3333 0.0000 3.3333"));
    // Adding the unrounded costs would give 10.0000, and the total would not agree with the lines
    // printed above it.
    EXPECT_EQ(detail.line("3365: 3 checks"), "3365: 3 checks 0.00 300.00 0.00 0.00 300.00 0.0000 9.9999 0.0000 9.9999");
    EXPECT_EQ(detail.line("All codes"), "All codes 0.00 300.00 0.00 0.00 300.00 0.0000 9.9999 0.0000 9.9999");
}

TEST_F(ReportForms, SalesByInvoiceOfAllStaffers)
{
    // Different factors from the fixture's, with no additional dollars, to suit the worked
    // example.
    changeCompany([](Prclient& company) { company.clover = 0.10_d, company.cltaxes = 0.12_d, company.cldoll = 0; });
    // The line helper dates its batch today; the January date puts the line outside the proposed
    // period and inside the one typed later.
    line(101, job1, "R", 40, 10, 15, "ADAMS", [](Arinvrcd& row) { row.batchdate = Date{2026, 1, 15}; });
    open(screens::newsales);
    EXPECT_EQ(ui.title(), "Report By");
    ui.click("All Staff Persons");
    EXPECT_EQ(ui.title(), "All Staff Persons -- Sales Report");
    EXPECT_TRUE(ui.isTicked("All Staffer's"));
    EXPECT_FALSE(ui.isEnabled("All Staffer's"));
    ui.click("Full Report");
    EXPECT_EQ(ui.answer("OK"), "No Information To Report");

    period("01/01/2026", "01/31/2026");
    ui.picture("newsales");
    ui.click("Full Report");
    const PrintCapture::Printout full = onScreen();
    EXPECT_EQ(full.layout, "newsales");
    // The worked example: paid 400.00, billed 600.00, burden 48.00, workers' comp 20.00, overhead 60.00.
    EXPECT_EQ(full.line("Invoice 101"),
              "Invoice 101 of 01/15/2026 markup 28.2051% with overhead 13.6364% 600.00 400.00 48.00 20.00 60.00");
    EXPECT_EQ(full.line("Report"), "Report markup 28.2051% with overhead 13.6364% 600.00 400.00 48.00 20.00 60.00");
    ui.click("Summary Report");
    const PrintCapture::Printout& summary = onScreen();
    EXPECT_EQ(summary.layout, "news2");
    EXPECT_THAT(summary.text, Not(HasSubstr("Invoice 101")));
    EXPECT_EQ(summary.line("ACME TOOL"),
              "ACME TOOL markup 28.2051% with overhead 13.6364% 600.00 400.00 48.00 20.00 60.00");
    EXPECT_EQ(summary.line("BLANK markup"),
              "BLANK markup 28.2051% with overhead 13.6364% commission rate 0.0000 600.00 400.00 48.00 20.00 60.00");
}

TEST_F(ReportForms, SalesByInvoiceOfOneSalesperson)
{
    add(arslsman, {.code = "J", .name = "JONES", .commision = 0.05_d});
    add(arslsman, {.code = "K", .name = "KING"});
    // The fixture has already stored the client, so the salesperson is set on the row; the acme
    // member keeps its earlier value.
    db.from(arcustmr).where(&Arcustmr::number, acme.number).update({{&Arcustmr::csalesman, "K"}});
    line(101, job1, "R", 40, 10, 15, "ADAMS", [](Arinvrcd& row) { row.batchdate = today - 1; });
    open(screens::newsales);
    ui.click("One Sales Person");
    EXPECT_EQ(ui.title(), "Which Salesman");
    ui.pick("KING");
    EXPECT_EQ(ui.title(), "KING -- Sales Report");
    ui.click("Summary Report");
    // Run within the last week, but invoiced on 1/15/2026: it takes part and is not printed.
    EXPECT_THAT(onScreen().text, HasSubstr("Nothing was invoiced in this period."));
}

// Lines are selected, but none is of the staffer or the salesperson chosen: the report prints with no rows.
TEST_F(ReportForms, SalesByInvoiceOfSomeoneWithoutLinesPrintsEmpty)
{
    add(arslsman, {.code = "J", .name = "JONES"});
    add(arslsman, {.code = "K", .name = "KING"});
    db.from(arcustmr).where(&Arcustmr::number, acme.number).update({{&Arcustmr::csalesman, "K"}});
    addUser("KIM");
    line(101, job1, "R", 40, 10, 15, "ADAMS", [](Arinvrcd& row) { row.batchdate = Date{2026, 1, 15}; });
    // With a mode the first dialog's button leads to the list of salespersons; without one the
    // staffer is picked directly in the dialog that opens.
    const auto choose = [&](const char* mode) {
        open(screens::newsales);
        if (mode)
            ui.click(mode);
        ui.pick(mode ? "JONES" : "KIM");
    };
    // The cast is needed because a bare nullptr and a string literal would not give the list one
    // element type.
    for (const char* mode : {"One Sales Person", static_cast<const char*>(nullptr)}) {
        // Names the round in a failure message, as both run the same checks.
        SCOPED_TRACE(mode ? mode : "one staffer");
        choose(mode);
        EXPECT_EQ(ui.title(), (mode ? "JONES" : "KIM") + std::string(" -- Sales Report"));
        period("01/01/2026", "01/31/2026");
        for (const char* report : {"Full Report", "Summary Report"}) {
            ui.click(report);
            const PrintCapture::Printout& empty = onScreen();
            EXPECT_THAT(empty.text, HasSubstr("Nothing was invoiced in this period."));
            EXPECT_THAT(empty.text, Not(HasSubstr("ACME TOOL")));
        }
        // No line at all in the period: the message, and nothing is offered.
        period("02/01/2026", "02/28/2026");
        // Earlier reports of this round are still in the capture, so the count is compared instead
        // of testing for none.
        const std::size_t prints = printed.all().size();
        ui.click("Full Report");
        EXPECT_EQ(ui.answer("OK"), "No Information To Report");
        EXPECT_EQ(printed.all().size(), prints);
        ui.close();
    }
}

TEST_F(ReportForms, ReportByClosedEndsTheRun)
{
    open(screens::newsales);
    ui.close();
    // Closing the first choice must leave neither the dialog nor a report window behind it.
    EXPECT_FALSE(ScreenRegistry::isOpen("newsales"));
    EXPECT_THAT(ui.titles(), Not(testing::Contains(HasSubstr("Sales Report"))));
}

TEST_F(ReportForms, GrossSalesRemembersItsDates)
{
    addHistory();
    open(screens::grsalesin);
    EXPECT_EQ(ui.title(), "Gross Earnings By Trans Type");
    // Without dates nothing is limited, so even the line of invoice 104, which has no invoice row,
    // is counted in the totals.
    EXPECT_EQ(ui.text("Start Date"), "");
    ui.tick("PERM");
    ui.click("Print");
    const PrintCapture::Printout all = onScreen();
    EXPECT_EQ(all.layout, "grsales");
    // Regular: 40 + 2 - 8 + 4 + 10 + 100 + 7 units; billing 900 + 45 - 180 + 80 + 225 + 2,250 + 105.
    EXPECT_EQ(all.line("Code R "), "Code R 155.00 3,425.00");
    EXPECT_EQ(all.line("Code P "), "Code P 1.00 1,000.00");
    EXPECT_EQ(all.line("Code OT "), "Code OT 10.00 337.50");
    EXPECT_EQ(all.line("All codes"), "All codes 171.00 4,987.50");

    // A start date without an end date finds nothing, although the lines were all batched today.
    period(today.text(), "");
    ui.click("Print");
    EXPECT_THAT(onScreen().text, HasSubstr("No billed time of these codes."));
    period((today - 1).text(), today.text());
    ui.picture("grsalesin");
    // The dates typed last were never printed with; closing the dialog is enough to keep them.
    ui.close();
    open(screens::grsalesin);
    EXPECT_EQ(ui.text("Start Date"), (today - 1).text());
    ui.click("Print"); // the codes start again as REG, OT and DT
    // The earlier 171.00 units and 4,987.50 less the one PERM line, which is no longer ticked.
    EXPECT_EQ(onScreen().line("All codes"), "All codes 170.00 3,987.50");
}

TEST_F(ReportForms, GrossSalesOfPostedTimeTestsTheLinesBatchDate)
{
    const auto posted = [&](const char* code, Decimal units, Date batch) {
        // The week ending date is set three days before the batch date, so today's lines would
        // fall out of the period below if that date were the one tested.
        add(postback, {{.employee = "100000001",
                        .emplname = "ADAMS",
                        .number = "10001",
                        .transcode = code,
                        .billrate = 20,
                        .units = units,
                        .batchdate = batch,
                        .wkenddate = batch - 3}});
    };
    posted("R", 40, today);
    posted("P", 1, today);
    posted("R", 8, today - 10);
    posted("V", 8, today);
    open(screens::grsales);
    EXPECT_EQ(ui.title(), "Gross Earnings By Trans Type");
    period((today - 1).text(), today.text());
    ui.click("Print");
    const PrintCapture::Printout& report = onScreen();
    // The P and V lines are of codes not ticked and the 8 hours were batched ten days ago, which
    // leaves 40 x 20.00.
    EXPECT_EQ(report.line("All codes"), "All codes 40.00 800.00");
    ui.tick("REG", false);
    ui.tick("OT", false);
    ui.tick("DT", false);
    ui.tick("PERM");
    ui.click("Print");
    EXPECT_EQ(onScreen().line("All codes"), "All codes 1.00 20.00");
    ui.close();
    open(screens::grsalesin);
    EXPECT_EQ(ui.text("Start Date"), (today - 1).text()) << "one setting for both screens";
}

} // namespace
} // namespace talvs::profitability
