/*
 * Turns one order's criteria and one person's record into points and a pass or fail. The rules
 * report to a shared `Score`, mostly through `require`, which adds a reward or clears `qualified`;
 * nothing here sets that flag again, so a later success cannot undo a failure. `gateScore` starts
 * a score and `addSections` carries on with the same one, while `industrialScore` builds its own.
 * Section rules read what is asked and what is held through the same member pointers, so the two
 * sides are compared column by column.
 */
#include "matching/scoring.h"

namespace talvs::matching {

namespace {

/// What a keyword, an optional skill, a location, an answered screen or the zip code is worth.
constexpr int matchPoints = 10;

// The reward is the size of `ticks`, not the number of ticks the person shares with the order, so
// all who pass earn the same.
void scoreAvailability(Score& score, const Criteria& criteria, const Candidate& person, AvailabilitySet ticks)
{
    score.require(criteria.acceptsAvailability(person.availability), ticks.count());
}

void scoreTest(Score& score, const Jsoft& asked, const Candidate& person)
{
    // The first test that reaches all three minimums sets the reward, even if a later one is
    // better: with 50 asked of each, 60/60/60 before 90/90/90 earns 180.
    const auto taken = std::ranges::find_if(person.tests, [&](const TestScores& test) {
        return test.softname == asked.softname && test.scrm >= asked.scrm && test.scrg >= asked.scrg &&
               test.scra >= asked.scra;
    });
    const bool passed = taken != person.tests.end();
    score.require(passed, passed ? taken->scrm + taken->scrg + taken->scra : 0);
}

bool holds(const Candidate& person, const Jtitle& asked)
{
    return std::ranges::any_of(person.optionalSkills, [&](const Pradskl& skill) {
        return skill.sname == asked.title && skill.date >= asked.date;
    });
}

// The pointer leads into `person.answers`, so it lasts no longer than that vector stays unchanged;
// null means the screen was not answered.
const ScreenAnswers* answersTo(const Jquery& screen, const Candidate& person)
{
    const auto answers = std::ranges::find(person.answers, screen.wskill, &ScreenAnswers::letter);
    return answers == person.answers.end() ? nullptr : &*answers;
}

/// An industrial or custom item: a point for having it, and another when it is required.
void scoreItem(Score& score, bool required, bool held)
{
    // An item held but not asked for still earns its point, and can thereby win a section its
    // bonus.
    if (held)
        score.points += 1;
    if (required)
        score.require(held, 1);
}

void scoreIndustrialGroup(Score& score, const SkillGroup& group, const FixedSkills& asked, const FixedSkills& held)
{
    for (const SkillItem& item : group.items)
        scoreItem(score, asked.*item.column, held.*item.column);
}

/// Keeps keystrokes an hour from drowning words a minute.
int speedDivisor(std::int64_t requiredSpeed)
{
    // The divisor follows the speed required, not the one held: 9'000 held against 8'000 required
    // earns 900, and 70 against 60 earns 70.
    if (requiredSpeed <= 100)
        return 1;
    if (requiredSpeed <= 9'999)
        return 10;
    return requiredSpeed <= 99'999 ? 100 : 1'000;
}

void scoreSpeedTest(Score& score, const SpeedTest& test, const FixedSkills& asked, const FixedSkills& held)
{
    const bool fastEnough = held.*test.speed >= asked.*test.speed;
    if (asked.*test.speed > 0)
        score.require(fastEnough, Decimal(held.*test.speed) / speedDivisor(asked.*test.speed));
    if (asked.*test.percent > 0) {
        // The percentage is a ceiling: with 5 asked, 2 held earns 3, 5 held passes for 0 and 7
        // held disqualifies.
        const std::int64_t margin = asked.*test.percent - held.*test.percent;
        score.require(fastEnough && margin >= 0, margin);
    }
}

void scoreCount(Score& score, const SkillCount& count, std::int64_t asked, std::int64_t held)
{
    if (asked <= 0)
        return;
    // With a ceiling, less is better: for a ceiling of 10 and 3 asked, 2 held earns 8.
    if (count.ceiling > 0)
        score.require(held <= asked, count.ceiling - held);
    else
        score.require(held >= asked, held);
}

/// Clerical skills count only where they are required.
void scoreClericalGroup(Score& score, const SkillGroup& group, const FixedSkills& asked, const FixedSkills& held)
{
    for (const SpeedTest& test : group.tests)
        scoreSpeedTest(score, test, asked, held);
    for (const SkillCount& count : group.counts)
        scoreCount(score, count, asked.*count.column, held.*count.column);
    for (const SkillItem& item : group.items) {
        if (asked.*item.column)
            score.require(held.*item.column, 1);
    }
}

/// 18 points for weight 1, down to 2 for weight 9.
std::int64_t sectionBonus(std::int64_t weight)
{
    return (10 - weight) * 2;
}

using GroupRule = void(Score&, const SkillGroup&, const FixedSkills& asked, const FixedSkills& held);

void scoreSections(Score& score, const std::vector<WeightedSection>& sections, GroupRule rule, const FixedSkills& asked,
                   const FixedSkills& held)
{
    for (const auto& [section, weight] : sections) {
        // The bonus depends on this section alone having raised the points. One that earns 3 at
        // weight 4 ends at 3 + 12 = 15; one that earns nothing gets no bonus.
        const Decimal before = score.points;
        for (const SkillGroup& group : section->groups)
            rule(score, group, asked, held);
        if (score.points > before)
            score.points += sectionBonus(weight);
    }
}

/// `doxxx`. A custom screen's weights only switch its sections on; they earn no bonus.
void scoreCustomScreen(Score& score, const Jquery& screen, const ScreenAnswers& answers)
{
    for (int item = 0; item < skillItemCount; ++item) {
        if (screen.pri_[item / skillItemsPerSection] > 0)
            scoreItem(score, screen.l[item], answers.ticks[item]);
    }
}

} // namespace

void Score::require(bool met, Decimal reward)
{
    if (met)
        points += reward;
    else
        qualified = false;
}

bool isScreened(const Criteria& criteria, const Candidate& person)
{
    return std::ranges::all_of(criteria.screenings, [&](const Screening& screening) {
        return person.screenings.*screening.cleared >= screening.oldest;
    });
}

Score gateScore(const Criteria& criteria, const Candidate& person)
{
    Score score;
    scoreAvailability(score, criteria, person, ~AvailabilitySet());
    for (const Jsoft& test : criteria.tests)
        scoreTest(score, test, person);
    // All or nothing: three keywords earn 30 together, and an unknown `hasKeywords` counts as a
    // failure.
    if (criteria.keywords)
        score.require(person.hasKeywords.value_or(false), matchPoints * criteria.keywords->size());
    for (const Jtitle& skill : criteria.optionalSkills)
        score.require(holds(person, skill), matchPoints);
    for (const std::string& location : criteria.locations)
        score.require(std::ranges::count(person.locations, location) > 0, matchPoints);
    // While the pool is being read, the search first calls this with `screens` emptied, because
    // unread answers would disqualify everyone here.
    for (const Jquery& screen : criteria.screens)
        score.require(answersTo(screen, person) != nullptr, matchPoints);
    if (criteria.zips)
        score.require(criteria.acceptsZip(person.zip), matchPoints);
    return score;
}

// Expects the score that `gateScore` returned and does not look at `qualified`; the search drops
// the failures in between.
void addSections(Score& score, const Criteria& criteria, const Candidate& person)
{
    scoreSections(score, criteria.industrial, scoreIndustrialGroup, criteria.skills, person.skills);
    scoreSections(score, criteria.clerical, scoreClericalGroup, criteria.skills, person.skills);
    for (const Jquery& screen : criteria.screens) {
        if (const ScreenAnswers* answers = answersTo(screen, person))
            scoreCustomScreen(score, screen, *answers);
    }
}

Score industrialScore(const Criteria& criteria, const Candidate& person)
{
    Score score;
    score.require(isScreened(criteria, person), criteria.screenings.size());
    scoreAvailability(score, criteria, person, allShifts());
    scoreSections(score, criteria.industrial, scoreIndustrialGroup, criteria.skills, person.skills);
    return score;
}

} // namespace talvs::matching
