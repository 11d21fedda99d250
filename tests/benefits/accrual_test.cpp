/*
 * Checks the accrual rule on values in memory, with no database. Most of the work is a table of
 * cases: each gives weeks of hours and a change to the default settings, and is turned into
 * history lines and one benefit row, run through accrue and compared with figures worked out by
 * hand. Separate tests cover what the table cannot show: the eligible balance and its cap, rows of
 * people outside the calculation, and an unknown mode.
 */
#include "benefits/accrual.h"

#include <gmock/gmock.h>

namespace talvs::benefits {
namespace {

using Adjust = std::function<void(AccrualSettings&)>;

/// Hours worked in one week, and the vacation and sick hours paid on its check.
struct Week {
    // The start and end of a window are compared with this date, and both ends count as inside.
    Date ending;
    Decimal worked;
    Decimal vacation = 0;
    Decimal sick = 0;
};

/// A case of the rule, with the hours worked out by hand.
struct Case {
    // The cases fill these fields by position, so a field put in between would shift the values of
    // every case after it. New fields belong at the end, with a default.
    const char* name;
    std::vector<Week> weeks;
    // Left empty, the case runs on the default settings.
    Adjust adjust = {};
    Decimal earned;
    Decimal used = 0;
    // Counts only in the month and year modes; with no date given, the service is taken to start
    // today and earns 0.
    Date start = {}; // the employee's start of service
    bool qualifiedBefore = false;
    Date today = Date{2026, 3, 11};
    Kind kind = Kind::Vacation;
};

constexpr auto number = "300000003";

// Turns the weeks into lines of one employee, in the order given. Fields not set here keep their
// defaults.
std::vector<Thedata> historyOf(const std::vector<Week>& weeks)
{
    std::vector<Thedata> lines;
    for (const Week& week : weeks)
        lines.push_back({.snp_number = number,
                         .snp_wkend = week.ending,
                         .snp_reghrs = week.worked,
                         .snp_vchrs = week.vacation,
                         .snp_skhrs = week.sick});
    return lines;
}

// Runs one case as a person who already has a stored row.
Benefit calculated(const Case& worked)
{
    AccrualSettings settings;
    // Calling an empty std::function would throw, and many cases have none.
    if (worked.adjust)
        worked.adjust(settings);
    // The start date and the earlier qualification go into both the vacation and the sick fields,
    // so that a case works for either kind.
    Benefit row{.emp_number = number,
                .pvcqual = worked.qualifiedBefore,
                .pskqual = worked.qualifiedBefore,
                .vcdate = worked.start,
                .skdate = worked.start};
    // Marks the row as one that is already stored; a row that accrue adds has 0 here.
    row.rowId = 7;
    const std::vector<Benefit> rows =
        accrue(worked.kind, settings, historyOf(worked.weeks), {{number}, {row}}, worked.today);
    // This check does not stop the function, so the row is then taken with at, which throws on an
    // empty result instead of reading past the end.
    EXPECT_EQ(rows.size(), 1U) << worked.name;
    return rows.at(0);
}

// These dates must stand above the table of cases, whose initializer uses them: constants of one
// file are set up in the order in which they are written.
const Date jan4{2026, 1, 4};
const Date feb1{2026, 2, 1};
const Date mar1{2026, 3, 1};

void breakRule(AccrualSettings& settings)
{
    // A gap of more than 90 days between weeks is then a break, and what came before it no longer
    // counts: 1200 hours, a break and 800 hours earn 16 with 6 used, where without a break the
    // 2000 hours earn 24 with 16 used.
    settings.useskip = true;
}
void tierThree(AccrualSettings& settings)
{
    // Tier 3 gets what tier 2 could not use. Of 3000 hours, 1000 go to tier 1 for 8; of the next
    // 1800, four steps of 400 earn 32; the 400 left over make one step of 16, together 56.
    settings.then2 = true;
}
void months(AccrualSettings& settings)
{
    settings.ui = "Mos";
    // The fields named for hours count months in this mode: one step is one month and earns 8.
    // Eleven full months make 88.
    settings.hrs1stday = 1;
    settings.earned1 = 8;
    settings.reached1 = 12;
    settings.then1 = false;
}
void years(AccrualSettings& settings)
{
    // Written in small letters, where the months use a capital: the case of the mode does not
    // matter.
    settings.ui = "yrs";
    settings.hrs1stday = 1;
    settings.earned1 = 40;
    // Tier 1 ends after five years, 5 * 40 = 200. The sixth year is the first of tier 2 and adds
    // 8, which makes 208. The first Then switch keeps its default, on.
    settings.reached1 = 5;
    settings.hrs2nd = 1;
    settings.earned2 = 8;
    settings.reached2 = 10;
}

// Defaults: 8 hours at 1000 hours worked; then 8 for each 400 up to 1800 more; tier 3 (16 for each 400) off.
const std::vector<Case> cases{
    {"999.75 hours are short of the first step", {{jan4, Decimal::parse("999.75").value()}}, {}, 0},
    {"1000 hours make the first step", {{jan4, 600}, {feb1, 400}}, {}, 8},
    {"2000 hours: 1000 of tier 1, two steps of 400 of tier 2", {{jan4, 2000}}, {}, 24},
    {"3000 hours: tier 2 ends at 1800, leaving 400", {{jan4, 3000}}, {}, 40},
    {"3000 hours with tier 3: the 400 left make one step", {{jan4, 3000}}, tierThree, 56},
    {"tier 3 never applies with the first Then off",
     {{jan4, 3000}},
     [](AccrualSettings& s) { s.then1 = false, s.then2 = true; },
     8},
    {"used hours are the vacation hours paid", {{jan4, 1000, 5, 3}, {feb1, 40, 8}}, {}, 8, 13},
    {"the sick calculator uses the sick hours",
     {{jan4, 1000, 5, 3}},
     {},
     8,
     3,
     {},
     false,
     Date{2026, 3, 11},
     Kind::SickPay},
    {"break rule: 1200 hours, a break, 800 hours on the requalifying terms",
     {{jan4, 1200, 10}, {Date{2026, 6, 7}, 800, 6}},
     breakRule,
     16,
     6},
    {"a gap of exactly the break days is no break", {{jan4, 1200, 10}, {jan4 + 90, 800, 6}}, breakRule, 24, 16},
    {"one day more is a break", {{jan4, 1200, 10}, {jan4 + 91, 800, 6}}, breakRule, 16, 6},
    {"a break before the first step is reached starts afresh on the first terms",
     {{jan4, 900}, {jan4 + 91, 800}},
     breakRule,
     0},
    {"qualified before, with the break rule: on the requalifying terms without a break",
     {{jan4, 800}},
     breakRule,
     16,
     0,
     {},
     true},
    {"qualified before, without the break rule: no effect", {{jan4, 800}}, {}, 0, 0, {}, true},
    {"a tier-2 step of 0 passes all on to tier 3",
     {{jan4, 3000}},
     [](AccrualSettings& s) { s.then2 = true, s.hrs2nd = 0; },
     8 + 5 * 16},
    {"a requalifying amount of 0 makes no tier-1 steps",
     {{jan4, 1500}},
     [](AccrualSettings& s) { s.useskip = true, s.hrstorequal = 0; },
     3 * 8,
     0,
     {},
     true},
    {"months: 20 January to 5 February is one", {}, months, 8, 0, Date{2026, 1, 20}, false, Date{2026, 2, 5}},
    {"months: 20 January to 19 January a year on is eleven",
     {},
     months,
     88,
     0,
     Date{2026, 1, 20},
     false,
     Date{2027, 1, 19}},
    {"months: an empty start date counts from today", {}, months, 0},
    {"months: a start date to come counts below zero", {}, months, 0, 0, Date{2026, 6, 1}},
    {"months count the hours paid, and know no break",
     {{jan4, 0, 4}, {jan4 + 200, 0, 4}},
     [](AccrualSettings& s) { months(s), s.useskip = true; },
     0,
     8},
    {"years: the day before the sixth anniversary is five, all in tier 1",
     {},
     years,
     200,
     0,
     Date{2020, 3, 15},
     false,
     Date{2026, 3, 14}},
    {"years: on the sixth anniversary one more in tier 2",
     {},
     years,
     208,
     0,
     Date{2020, 3, 15},
     false,
     Date{2026, 3, 15}},
    {"the window from 1 February keeps that week",
     {{jan4, 500}, {feb1, 600}, {mar1, 700}},
     [](AccrualSettings& s) { s.usestartdate = true, s.astartdate = feb1; },
     8},
    {"the window until 1 February keeps that week",
     {{jan4, 500}, {feb1, 600}, {mar1, 700}},
     [](AccrualSettings& s) { s.useenddate = true, s.aenddate = feb1; },
     8},
    {"the window from 2 February",
     {{jan4, 500}, {feb1, 600}, {mar1, 700}},
     [](AccrualSettings& s) { s.usestartdate = true, s.astartdate = feb1 + 1; },
     0},
    {"the whole history", {{jan4, 500}, {feb1, 600}, {mar1, 700}}, {}, 24},
    {"the end switch with no end date leaves out every line",
     {{jan4, 1500, 8}},
     [](AccrualSettings& s) { s.useenddate = true; },
     0,
     0},
    {"a line left out of the window makes no break",
     {{jan4, 1200}, {Date{2026, 7, 5}, 600}, {Date{2026, 8, 2}, 500}},
     [](AccrualSettings& s) {
         // The January week falls outside the window, so the 182 days after it are no break. The
         // two weeks left have 600 + 500 = 1100 hours and earn 8 on the first terms.
         s.useskip = true, s.usestartdate = true, s.astartdate = Date{2026, 7, 1};
     },
     8},
};

TEST(AccrualRule, WorkedCases)
{
    for (const Case& worked : cases) {
        const Benefit row = calculated(worked);
        // Each kind writes its own pair of fields, so only the pair of the case's kind is
        // compared.
        if (worked.kind == Kind::Vacation) {
            EXPECT_EQ(row.vcwilllget, worked.earned) << worked.name;
            EXPECT_EQ(row.vcused, worked.used) << worked.name;
        } else {
            EXPECT_EQ(row.skwilllget, worked.earned) << worked.name;
            EXPECT_EQ(row.skused, worked.used) << worked.name;
        }
    }
}

TEST(AccrualRule, EligibleIsEarnedAndPreviousLessUsedAndLostAndTheCapOnlyAddsTheExcess)
{
    AccrualSettings settings;
    // The old eligible balance of -12 must play no part: the new one is worked out afresh from the
    // four other figures.
    Benefit row{.emp_number = number, .emp_eligvc = -12, .emp_eligsk = 5, .pvcearned = 10, .vcwkneed = 2};
    row.rowId = 7;
    const std::vector<Thedata> history = historyOf({{jan4, 2000, 4}});

    // 24 earned + 10 previous - 4 used - 2 lost; the sick hours are another kind's.
    Benefit after = accrue(Kind::Vacation, settings, history, {{number}, {row}}, Date{2026, 3, 11}).at(0);
    EXPECT_EQ(after.emp_eligvc, 28);
    EXPECT_EQ(after.emp_eligsk, 5);

    // The balance would be 28, so 8 hours over the cap are added to the 2 already lost.
    settings.maxhrs = 20;
    after = accrue(Kind::Vacation, settings, history, {{number}, {row}}, Date{2026, 3, 11}).at(0);
    EXPECT_EQ(after.emp_eligvc, 20);
    EXPECT_EQ(after.vcwkneed, 2 + 8);
    // Feeds the capped row back in. Now 24 + 10 - 4 - 10 = 20 just meets the cap, so a repeated
    // run takes nothing more away.
    const Benefit again = accrue(Kind::Vacation, settings, history, {{number}, {after}}, Date{2026, 3, 11}).at(0);
    EXPECT_EQ(again.emp_eligvc, 20);
    EXPECT_EQ(again.vcwkneed, 10);

    // No cap at 0, and a row below the cap loses nothing.
    settings.maxhrs = 0;
    EXPECT_EQ(accrue(Kind::Vacation, settings, history, {{number}, {row}}, Date{2026, 3, 11}).at(0).vcwkneed, 2);
}

TEST(AccrualRule, ScopeRowsAreZeroedAndAMissingRowIsAdded)
{
    // This person has a row but is not among those to be calculated.
    Benefit other{.emp_number = "100000001", .emp_eligvc = 3, .vcwilllget = 40, .vcused = 9};
    other.rowId = 4;
    const std::vector<Benefit> rows =
        accrue(Kind::Vacation, {}, historyOf({{jan4, 1000}}), {{number}, {other}}, Date{2026, 3, 11});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].vcwilllget, 0);
    EXPECT_EQ(rows[0].vcused, 0);
    // Earned and used go back to 0, yet the eligible balance stays at 3 and is not worked out
    // again.
    EXPECT_EQ(rows[0].emp_eligvc, 3);
    // With no row given for the person in the history, accrue makes one; the 0 tells the caller
    // that it is not stored yet.
    EXPECT_EQ(rows[1].rowId, 0);
    EXPECT_EQ(rows[1].emp_number, number);
    EXPECT_EQ(rows[1].emp_eligvc, 8);
}

TEST(AccrualRule, AnUnknownModeIsRefused)
{
    AccrualSettings settings;
    settings.ui = "Wks";
    // The mode is refused even though there is no history to calculate.
    EXPECT_THROW(accrue(Kind::Vacation, settings, {}, {{number}, {}}, Date{2026, 3, 11}), Refusal);
    // Spaces and small letters do not matter.
    EXPECT_EQ(modeOf(" hrs"), Mode::Hours);
}

} // namespace
} // namespace talvs::benefits
