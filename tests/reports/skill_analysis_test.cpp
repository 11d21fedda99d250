/*
 * Posts time lines whose hours and dollars can be worked out by hand and checks the totals that
 * skillTotals draws from them per skill, by skill code and by workers' comp code. The first three
 * tests call skillTotals directly, for pay codes, period ends and rounding. The last two go
 * through the screens, which keep the periods and print. The tests share the skills and comp codes
 * of SetUp, so a change to those rows can reach any of them.
 */
#include "data/code_tables.h"
#include "data/timecards.h"
#include "reports/skill_analysis.h"
#include "reports_office.h"

// The skill code and workers' comp analyses, over posted lines worked by hand.
namespace talvs::reports {
namespace {

class SkillAnalyses : public ReportsOffice {
protected:
    void SetUp() override
    {
        add(wkcodes, {.wccode = "3399", .wctext = "WELDING", .wcrate = 0.05_d});
        add(wkcodes, {.wccode = "8899", .wctext = "CLERICAL OFFICE", .wcrate = 0.01_d});
        // WLDR and CLRK have a comp code on file, PNTR has none and ODDJ names one that wkcodes
        // lacks. The comp analysis must leave the last two out.
        add(prskill, {.skill_code = "WLDR", .skill_text = "WELDER", .wccode = "3399"});
        add(prskill, {.skill_code = "CLRK", .skill_text = "CLERK", .wccode = "8899"});
        add(prskill, {.skill_code = "PNTR", .skill_text = "PAINTER"});
        add(prskill, {.skill_code = "ODDJ", .skill_text = "ODD JOBS", .wccode = "9999"});
    }

    void line(const char* skill, const char* code, Decimal units, Decimal rate, Date made)
    {
        Postempt row;
        row.skillcode = skill, row.transcode = code, row.units = units, row.payrate = rate, row.batchdate = made;
        add(postback, row);
    }
    // The skill must be among the rows, since the found element is dereferenced without a test for
    // the end. The reference points into the vector, which has to outlive it.
    const SkillTotals& of(const std::vector<SkillTotals>& rows, const char* skill)
    {
        return *std::ranges::find(rows, std::string(skill), &SkillTotals::skill_code);
    }

    const Date day{2026, 3, 3};
    const SkillPeriods periods{.current = {{2026, 3, 1}, {2026, 3, 7}},
                               .quarter = {{2026, 1, 1}, {2026, 3, 31}},
                               .year = {{2026, 1, 1}, {2026, 12, 31}},
                               .quarterNumber = "1"};
};

TEST_F(SkillAnalyses, EachPayCodeAddsToItsBucket)
{
    for (const char* code : {"R", "V", "S", "H", "OT", "DT", "OPY", "NTX", "A", "B", "C", "P"})
        line("WLDR", code, 7.5_d, 10.33_d, day);
    line("CLRK", "R", -7.5_d, 10.33_d, day);

    const auto skills = skillTotals(db, SkillAnalysis::SkillCodes, periods);
    // 7.5 x 10.33 = 77.475, added as 77.48; "H" counts only in the comp analysis.
    const SkillTotals& weld = of(skills, "WLDR");
    // Three of the lines are regular time: 3 x 7.5 = 22.5 hours and 3 x 77.48 = 232.44. Rounding
    // only the sum would give 232.43, so this also shows that each line is rounded first.
    EXPECT_EQ(std::tuple(weld.skill_crh, weld.skill_crd, weld.skill_coth, weld.skill_cotd),
              std::tuple(22.5_d, 232.44_d, 7.5_d, 77.48_d));
    EXPECT_EQ(std::tuple(weld.skill_cdth, weld.skill_cdtd, weld.skill_cmsh, weld.skill_cmsd),
              std::tuple(7.5_d, 77.48_d, 0_d, 77.48_d));
    EXPECT_EQ(std::tuple(weld.skill_yrh, weld.skill_yrd), std::tuple(22.5_d, 232.44_d));
    // A reversing line rounds away from zero, as its line does.
    EXPECT_EQ(of(skills, "CLRK").skill_crd, -77.48_d);

    const auto comp = skillTotals(db, SkillAnalysis::WorkersComp, periods);
    // Keeps the order of the rows but drops any skill that SetUp did not add, so the checks depend
    // only on those four.
    const auto codes = [](const std::vector<SkillTotals>& rows) {
        std::vector<std::string> mine;
        for (const SkillTotals& row : rows) {
            if (row.skill_code == "WLDR" || row.skill_code == "CLRK" || row.skill_code == "PNTR" ||
                row.skill_code == "ODDJ")
                mine.push_back(row.skill_code);
        }
        return mine;
    };
    // PAIN has no comp code and ODD one that is not on file; CLERICAL OFFICE sorts before WELDING.
    EXPECT_THAT(codes(comp), ElementsAre("CLRK", "WLDR"));
    // One line more than in the skill analysis: 4 x 7.5 = 30 hours and 4 x 77.48 = 309.92.
    EXPECT_EQ(std::tuple(of(comp, "WLDR").skill_crh, of(comp, "WLDR").skill_crd), std::tuple(30_d, 309.92_d));
    EXPECT_EQ(of(comp, "WLDR").wcrate, 0.05_d);
    EXPECT_THAT(codes(skillTotals(db, SkillAnalysis::WorkersComp, periods, true)), ElementsAre("WLDR", "CLRK"));
}

TEST_F(SkillAnalyses, PeriodsHoldTheirEndsAndReversingLinesCancel)
{
    // These two stand on the first and the last day of the week. Both ends belong to the period,
    // so over the full week they cancel.
    line("WLDR", "R", 8, 10, periods.current.first);
    line("WLDR", "R", -8, 10, periods.current.last);
    line("WLDR", "R", 1, 10, {2026, 2, 15});
    line("WLDR", "R", 4, 0, day); // its pay rate was cleared by a check void
    line("WLDR", "R", 2, 10, {2026, 4, 1});
    SkillPeriods open = periods;
    open.quarter.first = {}; // open at its start
    open.year.last = {};     // admits no line
    open.current.last = day; // the -8 falls outside
    const auto rows = skillTotals(db, SkillAnalysis::SkillCodes, open);
    const SkillTotals& weld = of(rows, "WLDR");
    // Up to 3 March the week holds the 8 hours and the 4 without a rate: 12 hours, but only 8 x 10
    // = 80 dollars.
    EXPECT_EQ(std::tuple(weld.skill_crh, weld.skill_crd), std::tuple(12_d, 80_d));
    // Without a start the quarter still ends on 31 March: 8 - 8 + 1 + 4 = 5 hours and 80 - 80 + 10
    // + 0 = 10 dollars. The April line stays out.
    EXPECT_EQ(std::tuple(weld.skill_qrh, weld.skill_qrd), std::tuple(5_d, 10_d));
    EXPECT_EQ(std::tuple(weld.skill_yrh, weld.skill_yrd), std::tuple(0_d, 0_d));

    const auto whole = skillTotals(db, SkillAnalysis::SkillCodes, periods);
    EXPECT_EQ(std::tuple(of(whole, "WLDR").skill_crh, of(whole, "WLDR").skill_crd), std::tuple(4_d, 0_d));
    EXPECT_EQ(std::tuple(of(whole, "WLDR").skill_yrh, of(whole, "WLDR").skill_yrd), std::tuple(7_d, 30_d));
}

TEST_F(SkillAnalyses, GeneratedLinesAddToTheSumOfTheirRoundedAmounts)
{
    // Units in quarter hours and rates in cents; each amount rounded in whole numbers.
    std::int64_t cents = 0;
    for (int i = 0; i < 120; ++i) {
        // Runs from -30 to 30, so reversing lines are mixed in. With i = 1 it is 7 - 30 = -23, or
        // -5.75 hours, at a rate of 10.37.
        const int quarters = (i * 7) % 61 - 30;
        const int mills = 7000 + (i * 337) % 900 * 10;
        line("CLRK", "R", Decimal(quarters) / 4, Decimal(mills) / 1000, day);
        const std::int64_t scaled = std::int64_t{quarters} * mills; // in 1/4000 of a dollar
        // Forty of these units make a cent, and adding 20 first rounds a half up. The sign is
        // taken off because integer division cuts toward zero and would round negative amounts
        // differently. With i = 1, -238510 gives 238530 / 40 = 5963, so the line is -59.63.
        const std::int64_t magnitude = (std::abs(scaled) + 20) / 40;
        cents += scaled < 0 ? -magnitude : magnitude;
    }
    // This pair cancels and is not counted in cents, so the total must not move.
    line("CLRK", "R", 8, 10, day);
    line("CLRK", "R", -8, 10, day);
    const std::vector<SkillTotals> totals = skillTotals(db, SkillAnalysis::WorkersComp, periods);
    const SkillTotals& clerk = of(totals, "CLRK");
    EXPECT_EQ(clerk.skill_crd, Decimal(cents) / 100);
    EXPECT_EQ(clerk.skill_qrd, clerk.skill_crd);
}

TEST_F(SkillAnalyses, TheScreensKeepTheirPeriodsAndPrint)
{
    line("WLDR", "R", 40, 12.50_d, day);
    line("PNTR", "OT", 5, 15, day); // no regular hours: not printed by the skill analysis
    open(screens::skdates);
    EXPECT_EQ(ui.title(), "Skill Code Analysis");
    ui.type("Current From", "03/01/2026");
    ui.type("Current To", "03/07/2026");
    ui.type("Quarter From", "01/01/2026");
    ui.type("Quarter To", "03/31/2026");
    ui.type("Year From", "01/01/2026");
    ui.type("Year To", "12/31/2026");
    ui.choose("Quarter", "1");
    ui.picture("skdates");
    ui.click("OK");
    onScreen();
    const PrintCapture::Printout skills = printed.of("workcomp");
    EXPECT_THAT(skills.text, HasSubstr("Quarter 01/01/2026 to 03/31/2026 (quarter 1)"));
    EXPECT_THAT(skills.line("WLDR"), HasSubstr("WLDR WELDER Current 40.00 500.00"));
    EXPECT_EQ(skills.line("PNTR"), "");
    ui.close();
    // OK has stored what was typed, and for this analysis only: the comp analysis still has no
    // first day.
    EXPECT_EQ(storedPeriods(db, SkillAnalysis::SkillCodes).year.last, (Date{2026, 12, 31}));
    EXPECT_EQ(storedPeriods(db, SkillAnalysis::SkillCodes).quarterNumber, "1");
    EXPECT_EQ(storedPeriods(db, SkillAnalysis::WorkersComp).current.first, Date{});

    storePeriods(db, SkillAnalysis::WorkersComp, periods);
    open(screens::wcdates);
    EXPECT_EQ(ui.title(), "Workers Comp Analysis");
    EXPECT_EQ(ui.text("Current To"), "03/07/2026") << "as the last run left them";
    ui.picture("wcdates");
    ui.click("OK");
    onScreen();
    const PrintCapture::Printout comp = printed.of("wcsumm");
    // 0.05 x 500.00
    EXPECT_THAT(comp.line("3399 WELDING rate"), HasSubstr("0.0500"));
    EXPECT_THAT(comp.line("WLDR WELDER"), testing::EndsWith("25.00"));
    EXPECT_THAT(comp.line("CLRK CLERK"), HasSubstr("0.00"));
    EXPECT_LT(comp.text.find("CLERICAL OFFICE"), comp.text.find("WELDING"));
    // The right button prints the comp codes in the opposite order. The check below needs
    // printed.of to return this newer printout, not the first one.
    ui.rightClick("OK");
    onScreen();
    EXPECT_LT(printed.of("wcsumm").text.find("WELDING"), printed.of("wcsumm").text.find("CLERICAL OFFICE"));
}

// Each cost is rounded to the cent that it prints: 0.05 x 10.10 = 0.505 is 0.51 on each of the two skills, and their
// code totals 1.02, not the 1.01 of the costs unrounded.
TEST_F(SkillAnalyses, TheCompCodesCostIsTheSumOfItsSkillsCosts)
{
    add(prskill, {.skill_code = "WLD2", .skill_text = "WELDER TWO", .wccode = "3399"});
    line("WLDR", "R", 1, 10.10_d, day);
    line("WLD2", "R", 1, 10.10_d, day);
    storePeriods(db, SkillAnalysis::WorkersComp, periods);
    open(screens::wcdates);
    ui.click("OK");
    onScreen();
    const PrintCapture::Printout comp = printed.of("wcsumm");
    EXPECT_THAT(comp.line("WLDR WELDER"), testing::EndsWith(" 0.51"));
    EXPECT_THAT(comp.line("WLD2 WELDER TWO"), testing::EndsWith(" 0.51"));
    // The 2 in the prefix tells the code's total line from its heading, which has the word rate in
    // that place.
    EXPECT_THAT(comp.line("3399 WELDING 2"), testing::EndsWith(" 1.02"));
}

} // namespace
} // namespace talvs::reports
