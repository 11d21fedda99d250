#include "data/timecards.h"
#include "reports/benefit_eligibility.h"
#include "reports_office.h"

// Benefit Eligibility: the hours of each benefit, worked by hand from a small history of posted lines.
namespace talvs::reports {
namespace {

class BenefitEligibility : public ReportsOffice {
protected:
    void SetUp() override
    {
        // ANN ADAMS (100000001): R 30 on the first week, OT 12, R 10 on the last week; VAC 8 never counts.
        posted(ann, "R", 30, {2026, 1, 4}, acme);
        posted(ann, "OT", 12, {2026, 2, 1}, acme);
        posted(ann, "R", 10, {2026, 3, 8}, bolt);
        posted(ann, "VAC", 8, {2026, 3, 8}, acme);
        // A second ANN ADAMS (100000007): R 20 at BOLT, DT 6 the week before the range.
        posted(otherAnn, "R", 20, {2026, 2, 15}, bolt);
        posted(otherAnn, "DT", 6, {2025, 12, 28}, bolt);
        // BOB BAKER: R 40 and a correction of -45; DT 4.
        posted(bob, "R", 40, {2026, 2, 22}, acme);
        posted(bob, "R", -45, {2026, 3, 1}, acme);
        posted(bob, "DT", 4, {2026, 3, 1}, acme);
        // A line of an employee who is not on file.
        add(postback, {{.employee = "999999999", .transcode = "R", .units = 99, .wkenddate = {2026, 2, 1}}});
    }

    void posted(const Premploy& employee, const char* code, Decimal hours, Date week, const Arcustmr& client)
    {
        Postempt line;
        line.employee = employee.emp_number;
        line.number = client.number;
        line.c_name = client.name;
        line.transcode = code;
        line.units = hours;
        line.wkenddate = week;
        line.prprocess = line.arprocess = true;
        add(postback, line);
    }

    static Benefit benefit(const char* name, Decimal hours, std::string_view codes)
    {
        return {.name = name,
                .hours = hours,
                .regular = codes.find('R') != std::string_view::npos,
                .overtime = codes.find('O') != std::string_view::npos,
                .doubleTime = codes.find('D') != std::string_view::npos,
                .weeks = {{2026, 1, 4}, {2026, 3, 8}}};
    }

    /// "number hours" of each employee who prints, in order.
    std::vector<std::string> eligible(const Benefit& criteria, std::string_view client = "")
    {
        std::vector<std::string> shown;
        const std::optional<Report> report = benefitReport(postedBenefitHours(db), criteria, client, "");
        if (!report)
            return {"(nothing printed)"};
        for (const Record* row : report->chosenRows()) {
            const auto& total = static_cast<const BenefitHours&>(*row);
            shown.push_back(total.employee + " " + total.units.text(2));
        }
        return shown;
    }

    Premploy otherAnn = addEmployee("100000007", "ADAMS, ANN");
};

TEST_F(BenefitEligibility, TheHoursOfEachBenefit)
{
    struct Case {
        const char* what;
        Benefit criteria;
        const char* client;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // 30 + 10 = 40 of ANN (equal to the required: prints); the other ANN's 20 stays her own; BOB 40 - 45 = -5.
        {"two employees of one name qualify apart", benefit("HEALTH", 40, "R"), "", {"100000001 40.00"}},
        {"required 0: all but a total below zero",
         benefit("VISION", 0, "R"),
         "",
         {"100000001 40.00", "100000007 20.00"}},
        // 30 + 12 + 10 = 52; the other ANN's DT lies before the range; BOB -5 + 4 = -1.
        // The other ANN: R 20, her DT before the range.
        {"only ticked codes count", benefit("ALL", 1, "ROD"), "", {"100000001 52.00", "100000007 20.00"}},
        {"only OT", benefit("OVERTIME", 0, "O"), "", {"100000001 12.00"}},
        // Of BOLT: ANN 10 (on the end date), the other ANN 20.
        {"one client", benefit("BOLT", 15, "R"), "20100", {"100000007 20.00"}},
        {"a line on either end date counts", benefit("ENDS", 10, "R"), "20100", {"100000001 10.00", "100000007 20.00"}},
        {"all fall short: the layout runs without rows", benefit("LONG", 1000, "R"), "", {}},
        {"a blank name", benefit("", 0, "R"), "", {"(nothing printed)"}},
        {"no code ticked", benefit("NONE", 0, ""), "", {"(nothing printed)"}},
        {"no client with lines", benefit("NOBODY", 0, "R"), "30000", {"(nothing printed)"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(eligible(test.criteria, test.client), test.expected) << test.what;

    // A correction that brings a total below zero keeps it there.
    Benefit correction = benefit("BOB", -10, "R");
    EXPECT_THAT(eligible(correction), ElementsAre("100000001 40.00", "100000007 20.00", "100000002 -5.00"));
    // The range narrowed to one week on each end.
    Benefit first = benefit("FIRST", 0, "R");
    first.weeks = {{2026, 1, 4}, {2026, 1, 4}};
    EXPECT_THAT(eligible(first), ElementsAre("100000001 30.00"));
}

TEST_F(BenefitEligibility, TheScreenPrintsEachNamedBenefitInOneJobAndRemembersTheCriteria)
{
    change(arcustmr, bolt, [](Arcustmr& client) { client.location = "RIVER PLANT"; });
    open(screens::genben);
    EXPECT_EQ(ui.title(), "Enter Benefit Criteria");
    EXPECT_EQ(ui.text("Start 1"), (today - 365).text());
    EXPECT_EQ(ui.text("End 6"), today.text());
    EXPECT_TRUE(ui.isTicked(Called("REG", 3)));
    EXPECT_FALSE(ui.isTicked(Called("OT", 3)));
    ui.picture("genben");
    ui.type("Benefit Name 1", "HEALTH");
    ui.type("Required Hours 1", "-5");
    EXPECT_EQ(ui.text("Required Hours 1"), "5.00") << "no sign can be typed";
    ui.type("Required Hours 1", "20");
    ui.type("Benefit Name 3", "OVERTIME");
    ui.tick(Called("REG", 3), false);
    ui.tick(Called("OT", 3));
    ui.type("Company #", bolt.number);
    // A line posted after opening does not count until the screen is opened again.
    posted(bob, "R", 100, {2026, 3, 8}, bolt);
    ui.click("Print");
    onScreen();
    ASSERT_EQ(printed.layouts(), std::vector<std::string>{"genben"}) << "no OT line at that client";
    const PrintCapture::Printout& health = printed.last();
    EXPECT_THAT(health.text, AllOf(HasSubstr("Benefit Eligibility: HEALTH"), HasSubstr("Client 20100, RIVER PLANT"),
                                   Not(HasSubstr("100000001")), Not(HasSubstr("BAKER"))));
    EXPECT_EQ(health.line("At least"),
              "410 MARKET STREET At least 20.00 hours of R in the weeks ending 03/11/2025 to 03/11/2026");
    EXPECT_EQ(health.line("ADAMS"), "100000007 ADAMS, ANN 20.00");
    ui.close();

    open(screens::genben);
    EXPECT_EQ(ui.text("Benefit Name 1"), "HEALTH");
    EXPECT_EQ(ui.text("Company #"), "") << "the company number always starts blank";
    EXPECT_TRUE(ui.isTicked(Called("OT", 3)));
    printed.clear();
    ui.click("Print");
    onScreen();
    // Both benefits, in row order, to the one target chosen. BOB: 40 - 45 + 100 = 95 regular hours.
    ASSERT_EQ(printed.all().size(), 2U);
    EXPECT_THAT(printed.all()[0].text, AllOf(HasSubstr("Benefit Eligibility: HEALTH"), HasSubstr("All clients")));
    EXPECT_EQ(printed.all()[0].line("BAKER"), "100000002 BAKER, BOB 95.00");
    EXPECT_EQ(printed.all()[1].line("ADAMS"), "100000001 ADAMS, ANN 12.00");
    EXPECT_THAT(printed.all()[1].text, HasSubstr("Benefit Eligibility: OVERTIME"));
    ui.close();
}

} // namespace
} // namespace talvs::reports
