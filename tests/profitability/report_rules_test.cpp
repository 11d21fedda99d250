/*
 * Runs the profitability reports on small sets of rows and compares what comes back with figures
 * worked by hand. The tests write clients' orders, time, checks and invoice lines to the fixture's
 * database, call a report function on it, and look at the rows, their order and their totals. The
 * sales tests share a fixture that sets the company's cost factors first, because burden, overhead
 * and markups all derive from them. The last test has no fixed figures: it generates invoice lines
 * and reckons the markups a second time from the report's own rows.
 */
#include "data/assignments.h"
#include "data/checks.h"
#include "data/job_orders.h"
#include "fixture.h"
#include "profitability/comp_by_check.h"
#include "profitability/gross_sales.h"
#include "profitability/sales_by_invoice.h"
#include "profitability/staffer_productivity.h"

namespace talvs::profitability {
namespace {

using Rules = ProfitTest;

const Codes regularCodes{"R", "OT", "DT"};

/// Every code that a sales report offers.
const Codes salesCodes{"R", "OT", "DT", "P", "V", "H", "S", "OPY", "NTX"};

TEST_F(Rules, GrossMarginLinesFromEachSource)
{
    addHistory();
    // Non-taxable pay carries workers' comp when it comes from posted time: 1 x 100 at the 0.05 of
    // WELD gives the 5 expected below. The same code from invoices costs 0.
    add(postback, {}, [&](Postempt& line) {
        line.number = acme.number, line.transcode = "NTX", line.skillcode = "WELD", line.units = 1;
        line.payrate = 100, line.billrate = 100, line.batchdate = today;
    });
    add(postback, {}, [&](Postempt& line) {
        line.number = acme.number, line.transcode = "R", line.skillcode = "ZZZ", line.units = 5;
    });
    const std::vector<Cusjob> posted = grossMarginLines(db, LineSource::PostedTime, {"R", "NTX"});
    ASSERT_EQ(posted.size(), 1U); // the line of a skill that is not on file is left out
    EXPECT_EQ(posted[0].wccost, 5);

    const std::vector<Cusjob> invoiced = grossMarginLines(db, LineSource::Invoices, {"R", "NTX", "TX", ""});
    EXPECT_EQ(invoiced.size(), 8U);
    for (const Cusjob& line : invoiced) {
        if (line.transcode == "NTX")
            EXPECT_EQ(line.wccost, 0);
        if (line.invcenbr == 104)
            EXPECT_TRUE(line.batchdate.empty());
        // Unlike posted time, the invoice source keeps a line whose skill is not on file and gives
        // it an empty code.
        if (line.skillcode == "ZZZ")
            EXPECT_EQ(line.wccode, "");
    }
    EXPECT_EQ(invoiced.back().name, "BOLT WORKS"); // in client name order
}

TEST_F(Rules, DailyGrossMarginCostsTheWholePayToFourPlaces)
{
    // A large staff line at a high rate: its cost of more than 10,000 keeps its four places.
    add(wkcodes, {.wccode = "5551", .wctext = "ROOFING", .wcrate = 0.3125_d});
    // The rate is reached in two steps, from the line's skill to its code and from the code to the
    // rate, so both rows are needed before a cost can come out.
    add(prskill, {.skill_code = "ROOF", .skill_text = "ROOFER", .wccode = "5551"});
    const auto posted = [&](const char* code, Decimal units, Decimal rate) {
        add(postempt, {}, [&](Postempt& line) {
            line.number = acme.number, line.transcode = code, line.skillcode = "ROOF", line.units = units;
            line.payrate = rate, line.batchdate = today;
        });
    };
    posted("R", 1, 40000.10_d);
    posted("OT", 2, 30);                    // the whole overtime pay, not its straight-time part
    posted("NTX", 1, 16);                   // and the non-taxable pay
    // Same client, code and skill as the first line posted above. The count of three below shows
    // that daily time does not take in this table.
    add(postback, {}, [&](Postempt& line) { // paid and billed already
        line.number = acme.number, line.transcode = "R", line.skillcode = "ROOF", line.units = 1, line.payrate = 1;
    });
    const std::vector<Cusjob> lines = grossMarginLines(db, LineSource::DailyTime, {"R", "OT", "NTX"});
    ASSERT_EQ(lines.size(), 3U);
    // Ask only for a code that is among the lines, since the result of the search is dereferenced
    // as it stands. With one line to a code, the first match is the only one.
    const auto of = [&](const char* code) { return *std::ranges::find(lines, std::string(code), &Cusjob::transcode); };
    EXPECT_EQ(of("R").wccost.text(4), "12500.0313"); // 0.3125 x 40,000.10 = 12,500.03125
    EXPECT_EQ(of("OT").wccost, 18.75_d);             // 0.3125 x 60
    EXPECT_EQ(of("NTX").wccost, 5);                  // 0.3125 x 16
}

TEST_F(Rules, StafferProductivityFromInvoices)
{
    const Joborder order1 = addJobOrder(acme, [](Joborder& order) { order.tookit = "pat"; });
    const Joborder order2 = addJobOrder(acme, [](Joborder& order) { order.tookit = "lee"; });
    const Joborder boltOrder = addJobOrder(bolt);
    // COHEN's invoice line below names no staffer and is reported under LEE, the name on this
    // assignment. DIAZ's line has no name to fall back on and comes out as "Not Filled In!".
    add(prassign, {.emp_number = "1000C", .jobno = job2, .tookit = "lee"});
    add(prassign, {.emp_number = "1000A", .jobno = job1, .tookit = ""});
    const auto staffer = [](const char* name) { return [name](Arinvrcd& row) { row.tookit = name; }; };
    line(1, job1, "R", 40, 15, 22.5_d, "ADAMS", staffer("pat"));
    line(1, job1, "OT", 10, 22.5_d, 33.75_d, "ADAMS", staffer("Pat"));
    line(1, job2, "R", 20, 10, 16, "COHEN");
    line(1, job2, "P", 1, 0, 1000, "EVANS", staffer("lee"));
    line(1, job1, "R", 8, 12, 18, "DIAZ");
    // Left out of the report: with its 1 unit and 50.00 the totals would be 84 units and 1,211.00
    // of pay.
    line(1, job1, "NTX", 1, 50, 50, "ADAMS", staffer("pat"));
    line(2, boltOrder.jobno, "R", 4, 10, 15, "FROST", [](Arinvrcd& row) { row.number = "10002", row.tookit = "pat"; });
    // This line and the next must not be counted. The first is on an order that the test does not
    // add, the second is dated a day after the period ends.
    line(2, "10002-0099", "R", 4, 10, 15, "GONE", [](Arinvrcd& row) { row.number = "10002"; });
    line(2, job1, "R", 4, 10, 15, "LATE", [](Arinvrcd& row) { row.batchdate = today + 1; });

    upperCaseStaffers(db);
    EXPECT_EQ(stored(joborder, order1).tookit, "PAT");
    EXPECT_EQ(stored(joborder, order2).tookit, "LEE");

    const Productivity made = productivity(db, LineSource::Invoices, {today, today});
    std::vector<std::string> staffers;
    for (const StafferLine& row : made.lines)
        staffers.push_back(row.tookit + " " + row.emplname + " " + row.transcode);
    // The line without a staffer sorts first, as a blank would, although its label begins with N.
    // Under one employee the codes descend, so R stands before OT.
    EXPECT_THAT(staffers, ElementsAre("Not Filled In! DIAZ R", "LEE COHEN R", "LEE EVANS P", "PAT ADAMS R",
                                      "PAT ADAMS OT", "PAT FROST R"));
    // Worked by hand: 83 units; pay 1,161.00 and billing 2,761.50; the shares of pay 7.23 + 2.71 + 2.41 + 0 +
    // 1.16 + 0.48 and of billing 10.84 + 4.07 + 3.86 + 12.05 + 1.73 + 0.72.
    EXPECT_EQ(made.totunits, 83);
    EXPECT_EQ(made.totpay, 1161);
    EXPECT_EQ(made.totbill, 2761.5_d);
    EXPECT_EQ(made.avgpay, 13.99_d);
    EXPECT_EQ(made.avgbill, 33.27_d);
    // The markup comes from the two rounded averages: 33.27 / 13.99 = 2.378127, so 137.8127 %.
    // Worked from the totals, 2,761.50 / 1,161.00, it would be 137.8553 %.
    EXPECT_EQ(made.avgmark.rounded(4), 137.8127_d);
    // ADAMS, COHEN, DIAZ, EVANS and FROST. ADAMS has two lines in the report but counts once.
    EXPECT_EQ(made.temploy, 5);
    EXPECT_EQ(made.tclient, 2);
    // The billing of the P line alone, which the counts below give to LEE.
    EXPECT_EQ(made.pptotal, 1000);
    std::vector<std::string> counts;
    for (const StafferCounts& row : made.staffers)
        counts.push_back(row.tookit + " " + std::to_string(row.employees) + " " + std::to_string(row.clients) + " " +
                         row.perm.text(2));
    // Here the label takes its place in the alphabet, between LEE and PAT, while in the lines
    // above it came first. "Pat" and "pat" on the invoice lines count as one staffer.
    EXPECT_THAT(counts, ElementsAre("LEE 2 1 1000.00", "Not Filled In! 1 1 0.00", "PAT 2 2 0.00"));
}

// A row locked by another connection is passed over, not waited for, and the rest are still
// changed.
TEST_F(Rules, StaffersOfOrdersHeldElsewhereKeepTheirCase)
{
    const Joborder held = addJobOrder(acme, [](Joborder& order) { order.tookit = "kim"; });
    const Joborder free = addJobOrder(acme, [](Joborder& order) { order.tookit = "Lee"; });
    const Database other = db.connect();
    // The lock has to live until upperCaseStaffers has run, so it is a named object that lasts to
    // the end of the test. It is taken on a second connection, to stand for another user.
    const Lock lock = other.lockRow(joborder, held.rowId);
    upperCaseStaffers(db);
    EXPECT_EQ(stored(joborder, held).tookit, "kim");
    EXPECT_EQ(stored(joborder, free).tookit, "LEE");
}

TEST_F(Rules, TheProposedWeekStartsOnTheLastSundayOrThePayCyclesWeekEnding)
{
    EXPECT_EQ(proposedWeek(db, today), (DateRange{weekEnding, weekEnding + 6}));
    // A Sunday does not count as its own last Sunday: asked on the week ending itself, the
    // proposal is the seven days before it.
    EXPECT_EQ(proposedWeek(db, weekEnding), (DateRange{weekEnding - 7, weekEnding - 1}));
    // Once the pay cycle has stored its week ending, that date is the start, and the last Sunday
    // no longer matters.
    db.transaction([&] { db.writeSetting("ckdate.cc_wkend", Date{2026, 3, 1}); });
    EXPECT_EQ(proposedWeek(db, today).first, (Date{2026, 3, 1}));
}

TEST_F(Rules, CompByCheckCostsStraightTimeOnly)
{
    const auto check = [&](const char* employee, const char* name, Date day, const char* skill,
                           const Adjust<Check>& pay) {
        add(prsnpsht, {.snp_number = employee, .snp_ename = name, .snp_mskill = skill, .snp_ckdate = day}, pay);
    };
    // The parts add up to the gross of 975. Overtime is divided by 1.5 and double time by 2 before
    // the rate applies, so the cost is 25 + 10 + 2.50 = 37.50.
    check("1000A", "ADAMS", today, "WELD", [](Check& c) {
        c.snp_regpay = 400, c.snp_otpay = 300, c.snp_dtpay = 100, c.snp_skpay = 50, c.holpay = 20;
        c.snp_othpay = 30, c.snp_nontax = 75, c.snp_gross = 975;
    });
    check("1000A", "ADAMS", Date{2025, 3, 11}, "WELD", [](Check& c) { c.snp_otpay = 300; });
    check("1000A", "ADAMS", Date{2025, 12, 1}, "WELD", [](Check& c) { c.snp_regpay = 100; });
    check("1000A", "ADAMS", Date{2026, 3, 10}, "WELD", [](Check& c) { c.snp_dtpay = 40; });
    // A skill that is not on file still gives a row, with an empty code and no cost. The empty
    // code sorts ahead of the others.
    check("1000B", "BAKER", today, "ZZZ", [](Check& c) { c.snp_regpay = 100; });
    check("1000C", "COHEN", today, "CLER", [](Check& c) { c.snp_regpay = 100; });
    // Dated before the period, which starts on January 1, 2025.
    check("1000D", "DIAZ", Date{2024, 1, 1}, "WELD", [](Check& c) { c.snp_regpay = 100; });
    check("1000E", "EVANS", today, "WELD", [](Check& c) { c.snp_otpay = 150, c.snp_dtpay = 200; });
    // A large staff check at a high rate: a cost of 10,000 or more keeps its four places.
    add(wkcodes, {.wccode = "5551", .wctext = "ROOFING", .wcrate = 0.3125_d});
    add(prskill, {.skill_code = "ROOF", .skill_text = "ROOFER", .wccode = "5551"});
    check("1000F", "FOX", today, "ROOF", [](Check& c) { c.snp_regpay = 40000.10_d; });

    const std::vector<WcpayLine> lines = compByCheck(db, {Date{2025, 1, 1}, today});
    std::vector<std::string> rows;
    for (const WcpayLine& line : lines)
        rows.push_back(line.wccode + " " + line.snp_ename + " " + line.snp_ckdate.text() + " " +
                       (line.wcrcost + line.wcocost + line.wcdcost).text(2));
    // Within one code and employee by the date's text, month first: the 11th of March of two years together, and
    // December last.
    EXPECT_THAT(rows, testing::IsSupersetOf({" BAKER 03/11/2026 0.00", "3365 ADAMS 03/11/2025 10.00",
                                             "3365 ADAMS 12/01/2025 5.00", "3365 ADAMS 03/10/2026 1.00",
                                             "3365 ADAMS 03/11/2026 37.50", "8810 COHEN 03/11/2026 0.00"}));
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 5),
                ElementsAre(" BAKER 03/11/2026 0.00", "3365 ADAMS 03/10/2026 1.00", "3365 ADAMS 03/11/2025 10.00",
                            "3365 ADAMS 03/11/2026 37.50", "3365 ADAMS 12/01/2025 5.00"));
    // Index 3 is the check of March 11, 2026, by the order of rows asserted just above. A change
    // to the sorting moves these three expectations to another check.
    EXPECT_EQ(lines[3].wcrcost, 25); // 0.05 x (400 + 50 + 20 + 30); the non-taxable 75 costs nothing
    EXPECT_EQ(lines[3].wcocost, 10); // 0.05 x 300 / 1.5, not 15
    EXPECT_EQ(lines[3].wcdcost, 2.5_d);
    const auto of = [&](const char* name) { return *std::ranges::find(lines, name, &WcpayLine::snp_ename); };
    EXPECT_EQ(of("EVANS").wcocost, 5);                          // 0.05 x 150 / 1.5
    EXPECT_EQ(of("EVANS").wcdcost, 5);                          // 0.05 x 200 / 2
    EXPECT_EQ(of("FOX").wcrcost.text(4), "12500.0313");         // 0.3125 x 40,000.10 = 12,500.03125
    EXPECT_EQ(of("COHEN").wctext, "CLERICAL OFFICE EMPLOYEES"); // a code without a rate costs nothing
}

// Sets the company's factors to round figures, so that the costs of a sales line can be worked by
// hand: overhead at 10 % of billing, burden at 12 % of taxable pay, and no flat overhead.
class SalesRules : public ProfitTest {
protected:
    SalesRules()
    {
        changeCompany([](Prclient& company) { company.clover = 0.10_d, company.cltaxes = 0.12_d, company.cldoll = 0; });
    }

    // The factors are read again at each call, so a test may change the company between two calls.
    // The call to value() needs a selection that finds at least one line; a selection that finds
    // none has to go to salesLines directly.
    std::vector<SalesLine> lines(SalesMode mode = SalesMode::AllStaffers, bool summary = false)
    {
        return salesLines(db, {.mode = mode, .summary = summary, .codes = salesCodes, .period = {today, today}},
                          Factors::of(db))
            .value();
    }
};

TEST_F(SalesRules, TheWorkedExample)
{
    line(101, job1, "R", 40, 10, 15, "ADAMS");
    const std::vector<SalesLine> rows = lines();
    ASSERT_EQ(rows.size(), 1U);
    const SalesLine& row = rows[0];
    EXPECT_EQ(row.paid, 400);
    EXPECT_EQ(row.billed, 600);
    EXPECT_EQ(row.payburd, 48);
    EXPECT_EQ(row.ovrhead, 60);
    EXPECT_EQ(row.workcomp, 20);
    EXPECT_EQ(row.wccost, 20);
    // Billing over pay and burden alone, without workers' comp: 600 / 448 = 1.339286.
    EXPECT_EQ(row.theavg, 33.9286_d);
    // With workers' comp in the cost: 600 / (400 + 48 + 20) = 1.282051. Invoice, client, staffer
    // and report agree because one line makes up all four.
    for (const Decimal without : {row.iavg, row.cavg, row.tavg, row.savg})
        EXPECT_EQ(without, 28.2051_d);
    // The overhead joins the cost: 600 / (468 + 60) = 1.136364.
    for (const Decimal with : {row.i2avg, row.c2avg, row.t2avg, row.s2avg})
        EXPECT_EQ(with, 13.6364_d);
    // The period asked for is today alone, so the date shown is not the one that the line was
    // selected by.
    EXPECT_EQ(row.batchdate, (Date{2026, 1, 15}));
    EXPECT_EQ(row.tookit, "BLANK");

    line(101, job1, "OT", 10, 15, 22.5_d, "ADAMS");
    EXPECT_EQ(lines()[0].transcode, "R"); // codes descend
    // Two figures for one line: workcomp takes the straight-time part, 0.05 x 150 / 1.5 = 5, and
    // wccost the whole pay, 0.05 x 150 = 7.50. They agree on the R line only because it has no
    // premium.
    EXPECT_EQ(lines()[1].workcomp, 5);
    EXPECT_EQ(lines()[1].wccost, 7.5_d);
}

TEST_F(SalesRules, PayWithoutBillingAndNonTaxablePay)
{
    changeCompany([](Prclient& company) { company.cldoll = 3; });
    // The flag keeps the pay of 2 x 10 = 20 in the report but sets the billing to 0, although the
    // line has a bill rate.
    line(101, job1, "R", 2, 10, 15, "ADAMS", [](Arinvrcd& row) { row.pay_bill = true; });
    line(101, job1, "NTX", 1, 50, 80, "BAKER");
    std::vector<SalesLine> rows = lines();
    ASSERT_EQ(rows.size(), 2U);
    const SalesLine& shown = rows[0].emplname == "ADAMS" ? rows[0] : rows[1];
    const SalesLine& ntx = rows[0].emplname == "ADAMS" ? rows[1] : rows[0];
    EXPECT_EQ(shown.billed, 0);
    // The flat 3.00 is charged once for the line, not for each of its 2 units.
    EXPECT_EQ(shown.ovrhead, 3);
    EXPECT_EQ(shown.theavg, 0);
    EXPECT_EQ(shown.payburd, 2.4_d);
    EXPECT_EQ(shown.workcomp, 1);
    EXPECT_EQ(ntx.payburd, 0);
    EXPECT_EQ(ntx.ovrhead, 0);
    EXPECT_EQ(ntx.workcomp, 0);
    // Paid 70.00, billed 80.00, burden 2.40, workers' comp 1.00, overhead 3.00 over the invoice:
    // 80 / 73.40 = 8.9918 % and 80 / 76.40 = 4.7120 %.
    EXPECT_EQ(shown.iavg, 8.9918_d);
    EXPECT_EQ(shown.i2avg, 4.712_d);

    // With NTX left out, the one remaining line has pay and no billing, so the report's markup
    // gets the marker value and not minus 100 %.
    rows = salesLines(db, {.codes = {"R"}, .period = {today, today}}, Factors::of(db)).value();
    EXPECT_EQ(rows[0].savg, noFigure); // no billing at all
}

TEST_F(SalesRules, StaffersAndSalespeople)
{
    add(arslsman, {.code = "J", .name = "JONES", .commision = 0.05_d});
    db.from(arcustmr).where(&Arcustmr::number, acme.number).update({{&Arcustmr::csalesman, "J"}});
    addUser("Pat", Rights::administrator());
    db.from(datadict).where(&Datadict::name, "Pat").update({{&Datadict::commision, 0.1_d}});
    addJobOrder(acme, [](Joborder& order) { order.tookit = "Pat"; });
    line(101, job1, "R", 40, 10, 15, "ADAMS");
    line(101, job1, "R", 4, 10, 15, "BAKER", [](Arinvrcd& row) { row.tookit = "lee"; });
    line(101, "10002-0001", "R", 1, 10, 15, "FROST", [](Arinvrcd& row) { row.number = "10002"; });

    std::vector<std::string> full;
    for (const SalesLine& row : lines())
        full.push_back(row.tookit + " " + row.emplname + " " + row.comm.text(4));
    // Capital letters sort before small ones, so "Pat" precedes "lee". A commission comes only
    // with a name that has one on file, here the 0.1 given to Pat.
    EXPECT_THAT(full, ElementsAre("BLANK FROST 0.0000", "Pat ADAMS 0.1000", "lee BAKER 0.0000"));
    std::vector<std::string> summary;
    for (const SalesLine& row : lines(SalesMode::AllStaffers, true))
        summary.push_back(row.tookit + " " + row.emplname);
    // In the summary the name Pat is put in capitals, while lee, for whom the test adds no user,
    // keeps the case typed on the line.
    EXPECT_THAT(summary, ElementsAre("BLANK FROST", "PAT ADAMS", "lee BAKER"));

    std::vector<std::string> bySalesperson;
    for (const SalesLine& row : lines(SalesMode::AllSalespeople))
        bySalesperson.push_back(row.tookit + "|" + row.emplname + " " + row.comm.text(2));
    // FROST's client has no salesperson, so the name is blank and not "BLANK" as it is for
    // staffers.
    EXPECT_THAT(bySalesperson, ElementsAre("|FROST 0.00", "JONES|ADAMS 0.05", "JONES|BAKER 0.05"));

    // One person's lines, or none of them: an empty report, which only a selection without any line is not.
    const auto ofOne = [&](SalesRequest request) {
        request.codes = salesCodes, request.period = {today, today};
        const auto rows = salesLines(db, request, Factors::of(db));
        return rows ? std::optional(rows->size()) : std::nullopt;
    };
    EXPECT_EQ(ofOne({.mode = SalesMode::OneStaffer, .theans = "BLANK"}), 1U);
    EXPECT_EQ(ofOne({.mode = SalesMode::OneStaffer, .theans = "Kim"}), 0U);
    EXPECT_EQ(ofOne({.mode = SalesMode::OneSalesperson, .mycode = "J"}), 2U);
    EXPECT_EQ(ofOne({.mode = SalesMode::OneSalesperson, .mycode = "Q"}), 0U);
    // J has two lines, but the client asked for has none, so the answer is nullopt and not 0.
    EXPECT_EQ(ofOne({.mode = SalesMode::OneSalesperson, .mycode = "J", .client = "10009"}), std::nullopt);
}

TEST_F(Rules, GrossSalesByCodeClientAndEmployee)
{
    addHistory();
    const std::vector<GrossSalesLine> all = grossSalesLines(db, LineSource::Invoices, {"R", "OT", "P"});
    std::vector<std::string> order;
    for (const GrossSalesLine& line : all)
        order.push_back(line.transcode + " " + line.emplname);
    // Codes ascend here, OT before P before R, the reverse of the sales report.
    EXPECT_THAT(order, ElementsAre("OT ADAMS", "P EVANS", "R ADAMS", "R ADAMS", "R ADAMS", "R BAKER", "R COHEN",
                                   "R DIAZ", "R FROST"));
    saveSalesDates(station.home, {today - 3, today});
    EXPECT_EQ(savedSalesDates(station.home), (DateRange{today - 3, today}));
}

} // namespace
} // namespace talvs::profitability

namespace talvs::profitability {
namespace {

/// The markups of Sales By Invoice worked again from the rows' own line figures, by plain sums over a key.
class MarkupCheck {
public:
    // Adds the figures as the row shows them. It takes workcomp, the straight-time cost, and not
    // wccost; on overtime the two differ, and the markups would no longer agree.
    void add(const std::string& key, const SalesLine& row)
    {
        Totals& sums = totals_[key];
        sums.paid += row.paid, sums.billed += row.billed;
        sums.cost += row.paid + row.payburd + row.workcomp;
        sums.overhead += row.ovrhead;
    }
    // Gives the markup without overhead, then with it. The key must have been added before, as
    // at() throws for an unknown one.
    std::pair<Decimal, Decimal> of(const std::string& key) const
    {
        const Totals& sums = totals_.at(key);
        // Without pay or without billing there is no markup to work out, and the report shows this
        // small marker value instead. The test also keeps the division below away from a cost of
        // zero.
        if (sums.paid == 0 || sums.billed == 0)
            return {0.0001_d, 0.0001_d};
        const auto percent = [&](Decimal cost) { return (sums.billed * 100 / cost - 100).rounded(4); };
        return {percent(sums.cost), percent(sums.cost + sums.overhead)};
    }

private:
    struct Totals {
        Decimal paid, billed, cost, overhead;
    };
    std::map<std::string, Totals> totals_;
};

TEST_F(SalesRules, GeneratedMarkupsAgreeWithASecondReckoning)
{
    // The seed is fixed, so a failure comes back when the same build is run again.
    std::mt19937 random(178);
    // Gives 0 to n - 1; n must be above zero.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::array<const char*, 5> codes{"R", "OT", "DT", "NTX", "P"};
    const std::array<const char*, 4> staffers{"", "pat", "LEE", "Kim"};
    for (std::int64_t invoice = 300; invoice < 330; ++invoice)
        invoiceRow(invoice, today - pick(5));
    for (int i = 0; i < 300; ++i) {
        // Units run from -2 to 12.75 in quarters, so credits and lines of zero units occur too.
        // Pay goes up to 29.99 and billing up to 44.99, which makes losses as likely to appear as
        // profits.
        line(300 + pick(30), pick(2) ? job1 : job2, codes.at(static_cast<std::size_t>(pick(5))),
             Decimal(pick(60) - 8) / 4, Decimal(pick(3000)) / 100, Decimal(pick(4500)) / 100,
             "E" + std::to_string(pick(6)), [&](Arinvrcd& row) {
                 row.pay_bill = pick(6) == 0;
                 row.tookit = staffers.at(static_cast<std::size_t>(pick(4)));
                 if (pick(3) == 0)
                     row.number = bolt.number, row.c_name = bolt.name;
             });
    }
    const std::vector<SalesLine> rows = lines();
    // Guards against a report that drops most of the lines, which the comparisons below would not
    // notice, as they go by the rows returned.
    ASSERT_GT(rows.size(), 250U);
    MarkupCheck invoices, clients, groups, report;
    for (const SalesLine& row : rows) {
        const std::string group = row.tookit + "|";
        const std::string client = group + row.c_name + "|";
        // The keys nest, since lines of one invoice number fall to several staffers and clients
        // here. An invoice's markup covers only its part under one client of one staffer.
        groups.add(group, row), clients.add(client, row), invoices.add(client + std::to_string(row.invcenbr), row);
        report.add("", row);
    }
    // A second pass is needed because a row carries the markup of its whole group, and the sums
    // are complete only after the last row has been added.
    for (const SalesLine& row : rows) {
        const std::string group = row.tookit + "|";
        const std::string client = group + row.c_name + "|";
        EXPECT_EQ(std::pair(row.iavg, row.i2avg), invoices.of(client + std::to_string(row.invcenbr)));
        EXPECT_EQ(std::pair(row.cavg, row.c2avg), clients.of(client));
        EXPECT_EQ(std::pair(row.tavg, row.t2avg), groups.of(group));
        EXPECT_EQ(std::pair(row.savg, row.s2avg), report.of(""));
    }
}

} // namespace
} // namespace talvs::profitability
