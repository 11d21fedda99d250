/*
 * Checks the gross profit arithmetic without opening a window. The plain functions come first, on
 * bare numbers; the later tests store rows through the fixture, read them back with profitLines
 * and hand them to GrossProfit with the factors and a year. The fixture's constructor stores the
 * company factors, the skill and the invoice rows but no time lines, so a test that wants the
 * history calls addHistory before profitLines. The last test uses generated lines and checks a
 * rule in place of worked figures: the months add up to the year.
 */
#include "fixture.h"
#include "profitability/gross_profit.h"

namespace talvs::profitability {
namespace {

using Calculation = ProfitTest;

Amounts money(Decimal bill, Decimal pay, Decimal workcomp)
{
    return {.bill = bill, .pay = pay, .workcomp = workcomp};
}

TEST(GrossProfitFigures, TheFactorsComeOffInTheirOrder)
{
    // Overhead is taken on billing and taxes on pay: 0.15 x 10,000 = 1,500 and 0.10 x 7,000 = 700,
    // so 10,000 - 7,000 - 150 - 1,500 - 700 - 500 leaves 150.
    const Profit profit = formamt(money(10000, 7000, 150), {.addbperc = 0.15_d, .addperc = 0.10_d, .adddoll = 500});
    EXPECT_EQ(profit.ovramt, 1500);
    EXPECT_EQ(profit.taxamp, 700);
    EXPECT_EQ(profit.myprofit, 150);
    // The additional dollars come off even when nothing was billed, so an empty period shows a
    // loss.
    EXPECT_EQ(formamt({}, {.adddoll = 500}).myprofit, -500);
}

TEST(GrossProfitFigures, OvertimeAndDoubleTimeAreCostedAtStraightTime)
{
    // Premium pay is divided back before the rate applies: OT 10 x 30 / 1.5 = 200 and DT 10 x 40 /
    // 2 = 200, each times 0.05 = 10. NTX costs nothing although the line has a rate.
    const auto costOf = [](const char* code, Decimal units, Decimal payrate) {
        Cusjob line;
        line.transcode = code, line.units = units, line.payrate = payrate, line.wcrate = 0.05_d;
        return amountsOf(line).workcomp;
    };
    EXPECT_EQ(costOf("OT", 10, 30), 10);
    EXPECT_EQ(costOf("DT", 10, 40), 10);
    EXPECT_EQ(costOf("R", 10, 20), 10);
    EXPECT_EQ(costOf("NTX", 1, 500), 0);
}

TEST(GrossProfitFigures, BarsAreSharesOfTheYearsBilling)
{
    // 1,282.50 / 2,457.50 x 226 = 117.94, rounded to 118. A negative month gets no bar, and a year
    // without billing gives 0 instead of a division by zero.
    EXPECT_EQ(barLength(1282.5_d, 2457.5_d, 226), 118);
    EXPECT_EQ(barLength(2457.5_d, 2457.5_d, 226), 226);
    EXPECT_EQ(barLength(-50, 2457.5_d, 226), 0);
    EXPECT_EQ(barLength(100, 0, 226), 0);
    EXPECT_EQ(barLength(1282.5_d, 2457.5_d, 452), 236);
}

TEST(GrossProfitFigures, TheYearButtonsEndAtTheLaterOf2028AndThisYear)
{
    // Thirty years are offered, counted back from the last one: 2028 gives 1999, and 2031 gives
    // 2002.
    EXPECT_EQ(offeredYears(2026).front(), 1999);
    EXPECT_EQ(offeredYears(2026).back(), 2028);
    EXPECT_EQ(offeredYears(2031).front(), 2002);
    EXPECT_EQ(offeredYears(2031).back(), 2031);
    EXPECT_EQ(offeredYears(2031).size(), 30U);
}

// Worked from the fixture's lines by hand; see fixture.h.
TEST_F(Calculation, TheYearAndItsMonthsOfAllOrders)
{
    addHistory();
    GrossProfit screen(profitLines(db, acme.number), Factors::of(db), 2026);
    // January 1,282.50, February 175.00 and December 1,000.00 make up the billing. Invoice 104
    // adds nothing because it has no invoice row to date it, and 103 belongs to 2025.
    EXPECT_EQ(screen.yearFigures(), money(2457.5_d, 975, 36.75_d));
    EXPECT_EQ(screen.profit().ovramt, 368.625_d);
    EXPECT_EQ(screen.profit().taxamp, 97.5_d);
    EXPECT_EQ(screen.profit().myprofit, 479.625_d);
    EXPECT_EQ(screen.months()[0], money(1282.5_d, 855, 39));
    // Workers' comp goes negative with the credit: DT 150 / 2 x 0.05 = 3.75, less 120 x 0.05 =
    // 6.00, and nothing for the skill that is not on file.
    EXPECT_EQ(screen.months()[1], money(175, 120, -2.25_d));
    EXPECT_EQ(screen.months()[11], money(1000, 0, 0));
    EXPECT_EQ(screen.months()[2], money(0, 0, 0));
    EXPECT_EQ(screen.billTotal(), 2457.5_d);

    screen.chooseMonth(1);
    EXPECT_EQ(screen.period(), "JAN");
    EXPECT_EQ(screen.profit().myprofit, -389.375_d); // the additional dollars come off a month in full
    screen.chooseWholeYear();
    EXPECT_EQ(screen.current(), screen.yearFigures());
    EXPECT_EQ(screen.period(), "YTD");
}

TEST_F(Calculation, OneOrderLeavesNonTaxablePayOut)
{
    addHistory();
    GrossProfit screen(profitLines(db, acme.number), Factors::of(db), 2026);
    EXPECT_THAT(screen.jobNumbers(), ElementsAre(job1, job2));
    screen.oneOrder(job1);
    EXPECT_EQ(screen.selection(), job1);
    // The order's NTX line of February is left out, so its year equals its January.
    EXPECT_EQ(screen.current(), money(1282.5_d, 855, 39));
    screen.oneOrder(job2);
    EXPECT_EQ(screen.current(), money(1125, 70, -2.25_d));
    EXPECT_EQ(screen.months()[1], money(125, 70, -2.25_d));
    screen.chooseMonth(12);
    screen.allOrders();
    EXPECT_EQ(screen.period(), "YTD");
    EXPECT_EQ(screen.current().bill, 2457.5_d);

    screen.oneOrder(job2);
    // A new year drops the chosen order and returns to all of them.
    screen.chooseYear(profitLines(db, acme.number), 2025);
    EXPECT_EQ(screen.selection(), "ALL JOBORDERS");
    EXPECT_EQ(screen.current(), money(225, 150, 7.5_d));
    screen.oneOrder(job2); // its lines all fall in other years
    EXPECT_EQ(screen.current(), money(0, 0, 0));
}

TEST_F(Calculation, TheMonthsOfAllOrdersShowTheirProgress)
{
    struct Captions : Progress {
        std::vector<std::string> shown;
        void phase(const std::string& caption, std::size_t) override { shown.push_back(caption); }
    } captions;
    // Even without lines the phases are announced: four parts and twelve months make 16.
    GrossProfit screen({}, Factors::of(db), 2026, &captions);
    // The year's figures as they are taken over, then the months.
    EXPECT_EQ(captions.shown.size(), 16U);
    EXPECT_EQ(captions.shown.front(), "Part -- 2");
    EXPECT_EQ(captions.shown.at(3), "Part -- 5");
    EXPECT_EQ(captions.shown.at(4), "Process Month -- 1");
    EXPECT_EQ(captions.shown.back(), "Process Month -- 12");
    screen.monthProgress = &captions;
    screen.allOrders(); // the months alone
    EXPECT_EQ(captions.shown.size(), 28U);
    EXPECT_EQ(captions.shown.at(16), "Process Month -- 1");
    screen.oneOrder(job1); // the months of one job order run without it
    EXPECT_EQ(captions.shown.size(), 28U);
}

TEST_F(Calculation, GeneratedHistoryAddsUpMonthByMonth)
{
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 random(36);
    const std::array<const char*, 6> codes{"R", "OT", "DT", "NTX", "P", "OPY"};
    for (std::int64_t invoice = 200; invoice < 260; ++invoice)
        invoiceRow(invoice, Date{2026, 1, 1} + static_cast<int>(random() % 365));
    for (int i = 0; i < 400; ++i) {
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // Invoice numbers run from 200 to 261, but rows exist only up to 259, so some lines have
        // no invoice date. Units run from -2.50 to 17.25, which brings in credits.
        line(200 + pick(62), pick(2) ? job1 : job2, codes.at(static_cast<std::size_t>(pick(6))),
             Decimal(pick(80) - 10) / 4, Decimal(pick(4000)) / 100, Decimal(pick(6000)) / 100, "E",
             [&](Arinvrcd& row) { row.pay_bill = pick(5) == 0; });
    }
    GrossProfit screen(profitLines(db, acme.number), Factors::of(db), 2026);
    for (const std::string& selection : {std::string(allJobOrders), job1, job2}) {
        if (selection == allJobOrders)
            screen.allOrders();
        else
            screen.oneOrder(selection);
        Amounts months;
        for (const Amounts& month : screen.months())
            months += month;
        // yearFigures follows the selection, so each order is compared with its own year,
        // non-taxable pay left out on both sides.
        EXPECT_EQ(months, screen.yearFigures()) << selection;
    }
}

} // namespace
} // namespace talvs::profitability
