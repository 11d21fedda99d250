/*
 * Follows a workers' comp rate from the skill on a check, through the skill's comp code, to the
 * rate in the query's rows, and then to the costs the layouts compute and add up. The query
 * delivers pay and rate only; multiplication, rounding and totals happen in the printout, so they
 * are tested through the screens. SetUp enters checks that must appear beside checks that must
 * not.
 */
#include "data/checks.h"
#include "data/code_tables.h"
#include "reports/comp_by_client.h"
#include "reports_office.h"

// Workers' comp by client: the rate in the four cost columns, the costs worked by the layouts.
namespace talvs::reports {
namespace {

// The amounts are chosen so that a stray check would be seen at once: 999 belongs to a client
// number that does not exist, and 777 to a February check.
class CompByClient : public ReportsOffice {
protected:
    void SetUp() override
    {
        add(wkcodes, {.wccode = "3365", .wctext = "WELDING", .wcrate = 0.05_d});
        add(prskill, {.skill_code = "WELD", .skill_text = "WELDER", .wccode = "3365"});
        // The parts add up to the gross: 400 + 20 + 40 + 10 + 150 + 200 + 30 = 850. The 30 of
        // nontax is in the gross but in none of the cost columns.
        check(ann, {2026, 3, 6}, acme.number, "WELD", [](Check& c) {
            c.snp_regpay = 400, c.snp_skpay = 20, c.snp_vcpay = 40, c.snp_othpay = 10, c.snp_otpay = 150;
            c.snp_dtpay = 200, c.snp_nontax = 30, c.snp_gross = 850;
        });
        // No skill ZZZ exists, so this check leads to no comp code. It must still be listed, with
        // a rate of 0.
        check(bob, {2026, 3, 5}, bolt.number, "ZZZ", [](Check& c) { c.snp_regpay = 100, c.snp_gross = 100; });
        check(bob, {2026, 3, 6}, "99999", "WELD", [](Check& c) { c.snp_regpay = 999, c.snp_gross = 999; });
        check(ann, {2026, 2, 20}, acme.number, "WELD", [](Check& c) { c.snp_regpay = 777, c.snp_gross = 777; });
    }

    // The client is passed as a plain number, not as a client row, so that a check can name a
    // client that is not on file.
    void check(const Premploy& employee, Date date, const std::string& client, const char* skill,
               const Adjust<Check>& adjust)
    {
        Check row;
        row.snp_number = employee.emp_number, row.snp_ename = employee.emp_name, row.snp_ckdate = date;
        row.snp_cust = client, row.snp_mskill = skill;
        adjust(row);
        add(prsnpsht, row);
    }

    const DateRange march{{2026, 3, 1}, {2026, 3, 7}};
};

// The cost columns of a row carry the bare rate, 0.05 in all four, and not an amount of money.
// Code that reads them must still multiply by the pay.
TEST_F(CompByClient, TheCostColumnsHoldTheRateAndChecksWithoutAClientAreLeftOut)
{
    const std::vector<WcclientLine> lines = compByClient(db, march);
    // Stops the test here on a wrong count, before lines[0] and lines[1] are read.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].client, "ACME TOOL");
    EXPECT_EQ(lines[0].wccode, "3365");
    for (const Decimal cost : {lines[0].wcrcost, lines[0].wcocost, lines[0].wcdcost, lines[0].wcvcost})
        EXPECT_EQ(cost, 0.05_d);
    EXPECT_EQ(lines[1].client, "BOLT WORKS");
    EXPECT_EQ(lines[1].wccode, "");
    EXPECT_EQ(lines[1].wcrcost, 0);
}

// Overtime and double time are divided by 1.5 and 2 before the rate is applied, so the premium
// part of that pay carries no cost.
TEST_F(CompByClient, TheLayoutsCostThePayFromTheRate)
{
    open(screens::wcclient);
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    period(march);
    EXPECT_EQ(ui.title(), "Print Options");
    onScreen();
    // Copied, not bound by reference, because it is compared again after the second report has
    // printed.
    const PrintCapture::Printout detail = printed.of("wcclient");
    EXPECT_THAT(detail.text, HasSubstr("Employees paid: 2"));
    // Straight 400 + 20 + 10 = 430 x 0.05 = 21.5; vacation 40 x 0.05 = 2; 150 / 1.5 x 0.05 = 5; 200 / 2 x 0.05 = 5.
    EXPECT_EQ(detail.line("3365: 1 checks"),
              "3365: 1 checks 430.00 40.00 150.00 200.00 30.00 850.00 21.5000 2.0000 5.0000 5.0000 33.5000");
    EXPECT_EQ(detail.line("No code: 1 checks"),
              "No code: 1 checks 100.00 0.00 0.00 0.00 0.00 100.00 0.0000 0.0000 0.0000 0.0000 0.0000");
    EXPECT_EQ(detail.line("All clients"),
              "All clients 530.00 40.00 150.00 200.00 30.00 950.00 21.5000 2.0000 5.0000 5.0000 33.5000");
    EXPECT_LT(detail.text.find("ACME TOOL"), detail.text.find("BOLT WORKS"));

    open(screens::wcclient2);
    period(march);
    onScreen();
    const PrintCapture::Printout& summary = printed.of("wcclient2");
    // The summary has no lines for single employees, and line() gives an empty string when nothing
    // matches. The totals must still equal those of the detail.
    EXPECT_EQ(summary.line("ADAMS"), "");
    EXPECT_EQ(summary.line("All clients"), detail.line("All clients"));
}

// 0.05 x 100.00 / 1.5 = 3.33333 prints 3.3333 on each line, and three such lines add up to 9.9999.
TEST_F(CompByClient, EachTotalIsTheSumOfTheCostsPrinted)
{
    const Arcustmr carey = addClient("20400", "CAREY LEASING");
    for (int day = 2; day <= 4; ++day)
        check(bob, {2026, 3, day}, carey.number, "WELD", [](Check& c) { c.snp_otpay = 100, c.snp_gross = 100; });
    open(screens::wcclient);
    period(march);
    onScreen();
    const PrintCapture::Printout detail = printed.of("wcclient");
    EXPECT_THAT(detail.line("03/02/2026"), testing::EndsWith(" 0.0000 0.0000 3.3333 0.0000 3.3333"));
    // Each cost is rounded to four places before it is added. Adding the unrounded values would
    // give 10.0000, which would not agree with the three lines above it.
    EXPECT_EQ(detail.line("3365: 3 checks"),
              "3365: 3 checks 0.00 0.00 300.00 0.00 0.00 300.00 0.0000 0.0000 9.9999 0.0000 9.9999");
    // The three checks add 300.00 to overtime and gross, and 9.9999 to the costs: 5.0000 + 9.9999
    // = 14.9999 and 33.5000 + 9.9999 = 43.4999.
    EXPECT_EQ(detail.line("All clients"),
              "All clients 530.00 40.00 450.00 200.00 30.00 1,250.00 21.5000 2.0000 14.9999 5.0000 43.4999");
}

TEST_F(CompByClient, CutsTheClientsNameToTwentyFiveCharactersNotBytes)
{
    const Arcustmr cafe = addClient("20200", "CAF\u00C9 REN\u00C9 ET FILS DE C\u00D4TE D AZUR");
    const Arcustmr bakery = addClient("20300", "B\u00C4CKEREI M\u00DCLLER & S\u00D6HNE GMBH");
    check(ann, {2026, 3, 4}, cafe.number, "WELD", [](Check& c) { c.snp_regpay = 10, c.snp_gross = 10; });
    check(bob, {2026, 3, 4}, bakery.number, "WELD", [](Check& c) { c.snp_regpay = 20, c.snp_gross = 20; });
    const std::pair<std::string, std::string> cut[] = {{cafe.number, "CAF\u00C9 REN\u00C9 ET FILS DE C\u00D4TE"},
                                                       {bakery.number, "B\u00C4CKEREI M\u00DCLLER & S\u00D6HNE G"}};
    const std::vector<WcclientLine> lines = compByClient(db, march);
    for (const auto& [number, client] : cut) {
        // Looked up by number because the lines also hold the clients from SetUp.
        const auto line = std::ranges::find(lines, number, &WcclientLine::number);
        ASSERT_NE(line, lines.end()) << number;
        EXPECT_EQ(line->client, client);
    }

    open(screens::wcclient);
    period(march);
    onScreen();
    const std::string& text = printed.of("wcclient").text;
    for (const auto& [number, client] : cut)
        EXPECT_THAT(text, HasSubstr(client + "   " + number));
    EXPECT_THAT(text, Not(HasSubstr("\uFFFD")));
}

} // namespace
} // namespace talvs::reports
