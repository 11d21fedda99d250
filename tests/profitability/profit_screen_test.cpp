/*
 * Drives the profit window as a user would, by clicks and typing, and compares the captions on
 * show and the captured printouts with expected text. Most tests begin with openAcme, which stores
 * the history and then opens the window for that client; onScreen sends a page to the screen and
 * hands back the last printout. The order of steps within a test matters, since a printout, a new
 * year or a chosen order changes what the window shows next.
 */
#include "fixture.h"

namespace talvs::profitability {
namespace {

class ProfitScreenTest : public ProfitTest {
protected:
    // The history has to be stored before the window opens, because the figures are expected on
    // show at once.
    void openAcme()
    {
        addHistory();
        open(screens::profit, Picked{acme.number, acme.name});
    }
    const PrintCapture::Printout& onScreen()
    {
        ui.click("Screen");
        // When nothing was printed, the title and message on show explain why in the test's
        // output.
        if (printed.all().empty())
            ADD_FAILURE() << ui.title() << ": " << ui.message().text;
        return printed.last();
    }
};

// The figures are those worked by hand in gross_profit_test.cpp.
TEST_F(ProfitScreenTest, OpensOnThisYearOfAllOrders)
{
    openAcme();
    EXPECT_EQ(ui.title(), "Gross Profit Margin  --  ACME TOOL --  2026");
    EXPECT_EQ(ui.text("BILLING"), "2,457.50");
    EXPECT_EQ(ui.text("PAY"), "(975.00)");
    EXPECT_EQ(ui.text("WORKER COMP"), "(36.75)");
    // Amounts are shown to the cent with halves rounded away from zero: 368.625 reads 368.63 and
    // the profit of 479.625 reads 479.63.
    EXPECT_EQ(ui.text("Overhead amount"), "(368.63)");
    EXPECT_EQ(ui.text("Tax amount"), "(97.50)");
    EXPECT_EQ(ui.text("PROFIT"), "479.63");
    EXPECT_EQ(ui.text("Job orders"), "ALL JOBORDERS");
    EXPECT_EQ(ui.text("Period"), "YTD");
    EXPECT_EQ(ui.text("JAN billing"), "1,282.50");
    // A month without billing shows a blank, not 0.00, and its button is disabled.
    EXPECT_EQ(ui.text("MAR billing"), "");
    EXPECT_EQ(ui.text("Total billing"), "2,457.50");
    EXPECT_TRUE(ui.isEnabled("FEB"));
    EXPECT_FALSE(ui.isEnabled("MAR"));
    ui.picture("profit");

    ui.click("JAN");
    EXPECT_EQ(ui.text("Period"), "JAN");
    EXPECT_EQ(ui.text("BILLING"), "1,282.50");
    EXPECT_EQ(ui.text("PROFIT"), "(389.38)");
    ui.click("ALL");
    EXPECT_EQ(ui.text("PROFIT"), "479.63");
}

TEST_F(ProfitScreenTest, TypedFactorsLastUntilAPrintout)
{
    openAcme();
    ui.type("ADDITIONAL $", "0");
    ui.type("OVR %", "0.2");
    EXPECT_EQ(ui.text("Overhead amount"), "(491.50)");
    EXPECT_EQ(ui.text("PROFIT"), "856.75"); // 2,457.50 - 975.00 - 36.75 - 491.50 - 97.50 - 0
    // The page is already worked with the company's own factors: it shows 479.63, not the 856.75
    // just on screen.
    ui.click("GRAPH");
    const PrintCapture::Printout& page = onScreen();
    EXPECT_THAT(page.text, AllOf(HasSubstr("ACME TOOL"), HasSubstr("ALL JOBORDERS"), HasSubstr("479.63")));
    EXPECT_EQ(ui.text("PROFIT"), "479.63");
    // Typing in the window leaves the company's stored factors alone.
    EXPECT_EQ(stored(prclient, db.from(prclient).first().value()).cldoll, 500);
}

TEST_F(ProfitScreenTest, TheFactorsAndTheAdditionalDollarsTakeNoSign)
{
    openAcme();
    ui.type("OVR %", "-0.2");
    EXPECT_EQ(ui.text("OVR %"), "0.20000");
    EXPECT_EQ(ui.text("Overhead amount"), "(491.50)");
    EXPECT_EQ(ui.text("PROFIT"), "356.75"); // 2,457.50 - 975.00 - 36.75 - 491.50 - 97.50 - 500.00
    // The field takes one digit before the point, so the 2 is dropped and 1.5 x 975.00 = 1,462.50
    // is the tax.
    ui.type("TAX %", "12.5");
    EXPECT_EQ(ui.text("TAX %"), "1.50000");
    EXPECT_EQ(ui.text("Tax amount"), "(1,462.50)");
    // The additional dollars are a cost, typed without a sign.
    ui.type("ADDITIONAL $", "-123456789");
    // The sign and the ninth digit are dropped.
    EXPECT_EQ(ui.text("ADDITIONAL $"), "12,345,678.00");
}

TEST_F(ProfitScreenTest, OneOrderAndItsProfitPage)
{
    openAcme();
    ui.click("ONE ORDER");
    ui.pick(job2);
    EXPECT_EQ(ui.text("Job orders"), job2);
    EXPECT_EQ(ui.text("BILLING"), "1,125.00");
    EXPECT_EQ(ui.text("PAY"), "(70.00)");
    // The parentheses mark a cost and stand around the amount with its own sign, so a negative
    // cost keeps its minus inside them.
    EXPECT_EQ(ui.text("WORKER COMP"), "(-2.25)");
    EXPECT_EQ(ui.text("FEB billing"), "125.00");
    EXPECT_FALSE(ui.isEnabled("JAN"));
    ui.click("GRAPH");
    // The page is labelled with the job order on show, whose figures it prints.
    const PrintCapture::Printout& page = onScreen();
    EXPECT_THAT(page.text, AllOf(HasSubstr(job2), Not(HasSubstr("ALL JOBORDERS")), HasSubstr("1,125.00")));
    // 11.1% is the month's share of the order's billing for the year, 125.00 / 1,125.00.
    EXPECT_EQ(page.line("FEB"), "FEB 125.00 70.00 -2.25 11.1% ||||||");

    ui.click("2025");
    EXPECT_EQ(ui.title(), "Gross Profit Margin  --  ACME TOOL --  2025");
    EXPECT_EQ(ui.text("Job orders"), "ALL JOBORDERS");
    EXPECT_EQ(ui.text("BILLING"), "225.00");
    ui.click("ONE ORDER");
    ui.pick(job2);
    EXPECT_EQ(ui.text("BILLING"), "0.00");
    // With nothing billed there is nothing to graph.
    EXPECT_FALSE(ui.isEnabled("GRAPH"));
}

// This listing charges workers' comp on the full premium pay, so it shows 44.25 where the window
// shows 36.75: 3.75 more on the OT line and 3.75 more on the DT line. The order chosen beforehand
// does not narrow it.
TEST_F(ProfitScreenTest, TheHistoryListsEveryOrderInvoicedInThePeriod)
{
    openAcme();
    ui.click("ONE ORDER");
    ui.pick(job2);
    ui.click("HIST");
    ui.click("Screen");
    ui.type("Start Date", "01/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    const PrintCapture::Printout& listing = printed.last();
    EXPECT_EQ(listing.layout, "gmgprs");
    // Billing 1,457.50 less pay 975.00, full-pay workers' comp 44.25, overhead 218.625 and taxes 97.50: 122.125.
    EXPECT_EQ(listing.line("All clients"), "All clients 54.00 975.00 1,457.50 44.25 218.63 97.50 122.13 8.4%");
    EXPECT_THAT(listing.text, AllOf(HasSubstr(job1), HasSubstr(job2), HasSubstr("NTX"), Not(HasSubstr("EVANS"))));
}

TEST_F(ProfitScreenTest, OpeningAndTheYearsShowTheirProgress)
{
    Texts captions;
    ui.atEachPhase([&](const std::string& caption) { captions.push_back(caption); });
    Texts months;
    for (int month = 1; month <= 12; ++month)
        months.push_back("Process Month -- " + std::to_string(month));
    // The first list is taken by value because it is extended and returned.
    const auto then = [](Texts first, const Texts& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };

    openAcme();
    // Taking the captions with exchange empties the list, so each comparison sees just the phases
    // of its own step.
    EXPECT_EQ(std::exchange(captions, {}),
              then({"Retrieving Data -- Please Wait", "Part -- 1", "Part -- 2", "Part -- 3", "Part -- 4", "Part -- 5"},
                   months));
    // The years with invoiced lines show two parts before the months, the empty ones the months
    // alone. 2026 comes a second time to show that going back to a year runs its phases again.
    const struct {
        const char* year;
        Texts shown;
        const char* billing;
    } years[] = {
        {"2025", then({"Part -- 1", "Part -- 2"}, months), "225.00"},
        {"2001", months, "0.00"},
        {"2026", then({"Part -- 1", "Part -- 2"}, months), "2,457.50"},
        {"2002", months, "0.00"},
        {"2007", months, "0.00"},
        {"2008", months, "0.00"},
    };
    for (const auto& [year, shown, billing] : years) {
        ui.click(year);
        EXPECT_EQ(std::exchange(captions, {}), shown) << year;
        EXPECT_EQ(ui.text("BILLING"), billing) << year;
    }
    // The callback refers to the local list, so it is removed before that list goes away.
    ui.atEachPhase({});
}

TEST_F(ProfitScreenTest, AClientWithoutHistory)
{
    open(screens::profit, Picked{bolt.number, bolt.name});
    EXPECT_EQ(ui.text("BILLING"), "0.00");
    // The additional dollars are charged even to a client with no billing.
    EXPECT_EQ(ui.text("PROFIT"), "(500.00)");
    EXPECT_FALSE(ui.isEnabled("ONE ORDER"));
    EXPECT_FALSE(ui.isEnabled("GRAPH"));
    EXPECT_FALSE(ui.isEnabled("DEC"));
    EXPECT_TRUE(ui.has("1999"));
    EXPECT_TRUE(ui.has("2028"));
}

} // namespace
} // namespace talvs::profitability
