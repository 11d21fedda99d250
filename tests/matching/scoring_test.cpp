/*
 * Checks the points that a candidate earns against an order's criteria, without a window or a
 * database. Tables of cases go through pointsOf, which applies the gate, adds the sections, and
 * gives either the points beyond availability or an empty value for a candidate who is ruled out.
 * Zero points and no value are therefore different results: the first is still a match. The
 * bonuses expected here are 20 less twice the weight, so a lower weight number counts for more.
 */
#include "matching/scoring.h"

#include <gmock/gmock.h>

namespace talvs::matching {
namespace {

constexpr int availabilityPoints = 11;
constexpr std::optional<Decimal> disqualified;

// Finds a section by the Cquery member that holds its weight. The member must belong to one of the
// sections, and the list must outlive the result, which points into it.
WeightedSection weigh(const std::vector<SkillSection>& sections, std::int64_t Cquery::*weight, int value)
{
    return {&*std::ranges::find(sections, weight, &SkillSection::weight), value};
}

/// The points beyond those that everyone has for availability.
std::optional<Decimal> pointsOf(const Criteria& criteria, const Candidate& person)
{
    Score score = gateScore(criteria, person);
    addSections(score, criteria, person);
    // A score that is not qualified yields no value, whatever points it had gathered.
    return score.qualified ? std::optional(score.points - availabilityPoints) : disqualified;
}

struct SkillCase {
    const char* what;
    FixedSkills asked;
    FixedSkills held;
    std::optional<Decimal> points;
};

// The criteria are taken by value: each case replaces the skills asked for, while the weights stay
// the same for the whole table.
void expectPoints(Criteria criteria, const std::vector<SkillCase>& cases)
{
    for (const SkillCase& each : cases) {
        criteria.skills = each.asked;
        EXPECT_EQ(pointsOf(criteria, {.skills = each.held}), each.points) << each.what;
    }
}

TEST(Scoring, IndustrialSkillsCountOnceAndRequiredOnesTwice)
{
    const auto& sections = industrialSections();
    // Weight 1 earns 18 and weight 8 earns 4. A required skill counts 2 and an extra one 1, so
    // welder with mechanic gives 3 + 18. The crane lies in a section without weight, so lacking it
    // does not disqualify.
    expectPoints({.industrial = {weigh(sections, &Cquery::pri_1, 1), weigh(sections, &Cquery::pri_7, 8)}},
                 {{"required and extra", {.welder = true}, {.welder = true, .mechanic = true}, 3 + 18},
                  {"required and missing", {.welder = true}, {.mechanic = true}, disqualified},
                  {"nothing held, so no bonus", {}, {}, 0},
                  {"a bonus for each section", {}, {.mover = true, .cdl = true}, 1 + 18 + 1 + 4},
                  {"a section without weight", {.crane = true}, {.truck = true}, 0}});
}

TEST(Scoring, SpeedTests)
{
    constexpr int bonus = 2;
    // Speed 55 against 40, and 2% errors against a limit of 5%, give 55 + 3 + 2. The speed asked
    // for sets the scale: held speeds count whole up to 100, by tenths up to 9999, by hundredths
    // up to 99999 and by thousandths above that.
    expectPoints({.clerical = {weigh(clericalSections(), &Cquery::pri_x, 9)}},
                 {{"speed and percentage", {.wpm_s = 40, .wpm_p = 5}, {.wpm_s = 55, .wpm_p = 2}, 55 + 3 + bonus},
                  {"never tested", {.wpm_s = 1}, {}, disqualified},
                  {"too many errors", {.ltr_p = 5}, {.ltr_s = 90, .ltr_p = 6}, disqualified},
                  {"percentage alone", {.num_p = 5}, {}, 5 + bonus},
                  {"just within the percentage earns no bonus", {.num_p = 5}, {.num_p = 5}, 0},
                  {"error counts play no part", {.wpm_e = 1}, {.wpm_s = 50, .wpm_e = 9}, 0},
                  {"up to 100", {.ten_s = 100}, {.ten_s = 605}, 605 + bonus},
                  {"from 101", {.ten_s = 101}, {.ten_s = 605}, 60.5_d + bonus},
                  {"up to 9999", {.alpha_s = 9'999}, {.alpha_s = 12'345}, 1'234.5_d + bonus},
                  {"from 10000", {.alpha_s = 10'000}, {.alpha_s = 12'345}, 123.45_d + bonus},
                  {"up to 99999", {.num_s = 99'999}, {.num_s = 123'456}, 1'234.56_d + bonus},
                  {"from 100000", {.num_s = 100'000}, {.num_s = 123'456}, 123.456_d + bonus}});
}

TEST(Scoring, ClericalSkillsCountOnlyWhereRequired)
{
    const auto& sections = clericalSections();
    // Unlike industrial skills, extra ones add nothing here and a required one counts 1. For wrong
    // answers the number asked is a limit: 9 passes and 10 does not. For rec_in and rec_ex it is a
    // minimum.
    expectPoints({.clerical = {weigh(sections, &Cquery::pri_c, 5), weigh(sections, &Cquery::pri_r, 9)}},
                 {{"not required", {}, {.rec_in = 9, .fax = true, .filing = true}, 0},
                  {"required", {.filing = true}, {.filing = true, .custsvc = true}, 1 + 10},
                  {"missing", {.fax = true}, {}, disqualified},
                  {"wrong answers", {.clerical_2 = 4, .spelling = 9}, {.clerical_2 = 4}, 21 + 100 + 10},
                  {"too many wrong", {.spelling = 9}, {.spelling = 10}, disqualified},
                  {"one bonus for two groups", {.rec_in = 4, .fax = true}, {.rec_in = 6, .fax = true}, 6 + 1 + 2},
                  {"too few extensions", {.rec_ex = 20}, {.rec_ex = 19}, disqualified}});
}

TEST(Scoring, CustomScreenCountsWeightedSectionsWithoutBonus)
{
    Jquery screen;
    screen.wskill = "B";
    // Sections hold ten ticks each, and only the second has a weight. The tick asked in the first,
    // l[9], is therefore not needed, while l[10] is.
    screen.pri_[1] = 3;
    screen.l[9] = screen.l[10] = true; // the last of the first section and the first of the second
    const Criteria criteria{.screens = {screen}};

    ScreenAnswers answers{"B", {}};
    answers.ticks[0] = answers.ticks[19] = answers.ticks[20] = true;
    EXPECT_EQ(pointsOf(criteria, {.answers = {answers}}), disqualified);
    answers.ticks[10] = true;
    // Ticks 10 and 19 lie in the weighted section; 0 and 20 lie outside it and add nothing. Weight
    // 3 would bring 14 more if custom screens had a bonus.
    EXPECT_EQ(pointsOf(criteria, {.answers = {answers}}), 10 + 2 + 1);
    // The same ticks under another letter are answers to another screen and do not meet this one.
    answers.letter = "A";
    EXPECT_EQ(pointsOf(criteria, {.answers = {answers}}), disqualified);
}

TEST(Scoring, EveryAvailabilityAndShiftThatIsAskedMustBeOffered)
{
    for (const auto* flags : {&generalAvailability(), &shiftAvailability()}) {
        for (const Availability& flag : *flags) {
            Joborder order;
            Premploy employee;
            order.*flag.asked = employee.*flag.offered = true;
            const Criteria criteria{.availability = askedBy(order)};
            EXPECT_EQ(pointsOf(criteria, {.availability = offeredBy(employee)}), 0) << flag.caption;
            // The complement offers everything except the one thing asked, so no other flag can
            // stand in for it.
            EXPECT_EQ(pointsOf(criteria, {.availability = ~offeredBy(employee)}), disqualified) << flag.caption;
        }
    }
}

// A match is worth 10 points, and failing to match rules the candidate out, even when no zip code
// was asked for.
TEST(Scoring, ZipCodes)
{
    // The range goes by the first three digits and includes both ends: 19499 lies within 193 to
    // 194, 19500 does not. It needs both ends, so 193 alone accepts nothing. A prefix longer than
    // the candidate's zip code does not match it.
    const struct {
        const char *prefix, *from, *to, *zip;
        bool accepted;
    } cases[] = {
        {"", "", "", "19103", false},
        {"191", "193", "194", "19103-1234", true},
        {"191", "193", "194", "19499", true},
        {"191", "193", "194", "19300", true},
        {"191", "193", "194", "19500", false},
        {"191", "193", "194", "08001", false},
        {"191", "193", "194", "", false},
        {"19103-1234", "", "", "19103-1234", true},
        {"19103-1234", "", "", "19103", false},
        {"191031234", "", "", "19103-1234", false}, // typed without the dash, it loses a digit
        {" 191", "", "", " 1910", false},
        {"", "193", "", "19300", false},
    };
    for (const auto& each : cases) {
        Joborder order;
        order.zip[7] = each.prefix;
        order.zip[8] = each.from;
        order.zip0 = each.to;
        EXPECT_EQ(pointsOf({.zips = ZipCriteria(order)}, {.zip = each.zip}),
                  each.accepted ? std::optional<Decimal>(10) : disqualified)
            << each.prefix << '|' << each.from << '|' << each.to << '|' << each.zip;
    }
}

} // namespace
} // namespace talvs::matching
