/*
 * Checks the timecard rules without a window: the rate and date rules as plain function calls, the
 * rest against a test database. In the database tests, assignments go through getcards to become
 * worksheet lines in empltrns, and doupcard moves the valid ones on to postempt. The tests share a
 * small agency of two employees, a client and a job order, and add the rows that make their case.
 * Results are read back from the tables, so what is checked is what was stored. Sums of hours, job
 * openings and the listing of older lines are covered at the end.
 */
#include "data/code_tables.h"
#include "data/postinst.h"
#include "platform/core/files.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"
#include "support/temp_folder.h"
#include "timecards/cycle.h"
#include "timecards/generation.h"
#include "timecards/listing.h"
#include "timecards/openings.h"
#include "timecards/overtime.h"
#include "timecards/posting.h"
#include "timecards/rates.h"

namespace talvs::timecards {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The regular rates are the source and payrate and billrate the result, so the line starts with 5
// and 20, which no factor of 12.25 or 18 gives. A code that docode does not derive from, here
// blank and TT, shows by leaving 5, 20 and 8 as they were.
TEST(RateRule, DerivesRatesAndUnitsFromTheCode)
{
    // OT pays 12.25 x 1.5 = 18.375, rounded to 18.38, and bills 18 x 1.5 = 27. A keyed bill rate
    // of 20 survives under OT, but under R and OPY it gives way to the regular 18. NTX, OPY and B
    // set the units to 1, and B bills nothing.
    const struct {
        const char* code;
        bool billIsKeyed;
        Decimal pay, bill, units;
    } cases[] = {{"R", false, 12.25_d, 18, 8},  {"R", true, 12.25_d, 18, 8},    {"H", false, 12.25_d, 18, 8},
                 {"OT", false, 18.38_d, 27, 8}, {"OT", true, 18.38_d, 20, 8},   {"DT", false, 24.5_d, 36, 8},
                 {"P", false, 12.25_d, 18, 8},  {"NTX", false, 12.25_d, 18, 1}, {"OPY", true, 12.25_d, 18, 1},
                 {"B", false, 12.25_d, 0, 1},   {"", false, 5, 20, 8},          {"TT", false, 5, 20, 8}};
    for (const auto& each : cases) {
        Empltrns line{
            {.transcode = each.code, .regrate = 12.25_d, .rbillrate = 18, .payrate = 5, .billrate = 20, .units = 8}};
        line.cbillrate = each.billIsKeyed;
        docode(line);
        // The three figures are compared as one tuple, and the code is printed on failure because
        // the loop would not otherwise tell which case broke.
        EXPECT_EQ(std::tie(line.payrate, line.billrate, line.units), std::tie(each.pay, each.bill, each.units))
            << each.code;
    }
}

TEST(RateRule, RoundsTheFactoredRatesToTheNearestCentHalfAwayFromZero)
{
    // Worked by hand: rate x factor, then to the cent, half a cent away from zero.
    //   code  keyed  regrate rbillrate  billrate |  payrate             billrate
    //   OT    no      12.35    18.55     -       |  18.525  -> 18.53    27.825  -> 27.83
    //   OT    yes     12.35    18.55    17.99    |  18.525  -> 18.53    17.99 (kept; it warns)
    //   DT    no       9.99    14.99     -       |  19.98               29.98
    //   DT    yes      0.01    99.99    50.00    |   0.02               50.00 (kept)
    //   OT    no       0.01     0.03     -       |   0.015  ->  0.02     0.045  ->  0.05
    //   OT    no     -12.35   -18.55     -       | -18.525  -> -18.53  -27.825  -> -27.83 (a reversal)
    //   V     yes     12.35    18.55    17.99    |  12.35               18.55 (the regular bill rate, keyed or not)
    const struct {
        const char* code;
        bool billIsKeyed;
        Decimal regrate, rbillrate, keyedBill, pay, bill;
    } cases[] = {{"OT", false, 12.35_d, 18.55_d, 0, 18.53_d, 27.83_d},
                 {"OT", true, 12.35_d, 18.55_d, 17.99_d, 18.53_d, 17.99_d},
                 {"DT", false, 9.99_d, 14.99_d, 0, 19.98_d, 29.98_d},
                 {"DT", true, 0.01_d, 99.99_d, 50, 0.02_d, 50},
                 {"OT", false, 0.01_d, 0.03_d, 0, 0.02_d, 0.05_d},
                 {"OT", false, -12.35_d, -18.55_d, 0, -18.53_d, -27.83_d},
                 {"V", true, 12.35_d, 18.55_d, 17.99_d, 12.35_d, 18.55_d}};
    for (const auto& each : cases) {
        // No units are given, since this table is about the rates alone. The bill rate is set
        // before docode runs, so that a keyed one is there to be kept or overridden.
        Empltrns line{{.transcode = each.code, .regrate = each.regrate, .rbillrate = each.rbillrate}};
        line.billrate = each.keyedBill;
        line.cbillrate = each.billIsKeyed;
        docode(line);
        EXPECT_EQ(std::tie(line.payrate, line.billrate), std::tie(each.pay, each.bill))
            << each.code << " " << each.regrate.text(2);
    }
    // These are the figures of the second row above: an overtime line whose keyed bill rate stays
    // a few cents under the pay that rounding gave it.
    EXPECT_TRUE(billsBelowPay({.transcode = "OT", .payrate = 18.53_d, .billrate = 17.99_d}));
}

// The warning needs a bill rate that is strictly below the pay rate and not zero. Equal rates
// pass, and so do a line marked pay_bill and a placement fee, code P, with the very rates that
// warn under R.
TEST(RateRule, WarnsOnlyOfWorkThatIsBilledBelowItsPay)
{
    EXPECT_TRUE(billsBelowPay({.transcode = "R", .payrate = 12, .billrate = 10}));
    EXPECT_FALSE(billsBelowPay({.transcode = "R", .payrate = 12, .billrate = 12}));
    EXPECT_FALSE(billsBelowPay({.transcode = "R", .payrate = 12, .billrate = 0}));
    EXPECT_FALSE(billsBelowPay({.transcode = "R", .payrate = 12, .billrate = 10, .pay_bill = true}));
    EXPECT_FALSE(billsBelowPay({.transcode = "P", .payrate = 12, .billrate = 10}));
}

// A Saturday is proposed as it stands, a Sunday goes back a full week to the Sunday before, and
// Wednesday the 17th goes back three days to Sunday the 14th.
TEST(CycleDates, ProposesTheWeekJustEnded)
{
    EXPECT_EQ(proposedWeekEnding({2024, 7, 13}), Date(2024, 7, 13)); // a Saturday
    EXPECT_EQ(proposedWeekEnding({2024, 7, 14}), Date(2024, 7, 7));
    EXPECT_EQ(proposedWeekEnding({2024, 7, 17}), Date(2024, 7, 14));
    // The batch number is the two-digit year followed by the month without a leading zero, so July
    // 2024 gives three characters and December four.
    EXPECT_EQ(batchNumber({2024, 7, 17}), "247");
    EXPECT_EQ(batchNumber({2024, 12, 1}), "2412");
}

// Holds the records that the database tests start from. Members are built in the order they are
// declared, so acme must stay above order, whose initializer uses it.
class TimecardRules : public AgencyTest {
protected:
    // Runs a whole generation for the fixed week with today as check date, then reads the
    // worksheet back in table order. Tests that look only at the tables ignore the result.
    std::vector<Empltrns> generate(Payroll payroll = Payroll::Temporary)
    {
        getcards(db, {payroll, {weekEnding, today}, today}, progress);
        return db.from(empltrns).all();
    }

    // Puts a line straight on the worksheet, without a generation. Its defaults name an employee,
    // client, skill and code that are on file, so it would post as it is; a test spoils just the
    // field it is about. The stored row is returned, which later lookups and locks need.
    Empltrns addLine(const Adjust<Empltrns>& adjust = {})
    {
        Empltrns line{{.employee = ann.emp_number, .number = acme.number, .skillcode = skill, .transcode = "R"}};
        return add(empltrns, line, adjust);
    }

    Progress progress;
    // The mail value here and the ponumber of the order below are set so that a generated line can
    // be seen to carry them over.
    Premploy ann = addEmployee("123456789", "ADAMS, ANN", [](Premploy& e) { e.mail = "12"; });
    Premploy bob = addEmployee("222222222", "BROWN, BOB");
    Arcustmr acme = addClient("10001", "ACME");
    Joborder order = addJobOrder(acme, [](Joborder& o) { o.ponumber = "PO-7"; });
};

// CON needs a start no later than the week ending, or none. FIN, T/H and NER also need an end
// date, no earlier than 6 days before the week ending for W, 13 for B and 30 for M; a blank
// frequency counts as weekly, and b as B. ACC is not due even when its dates fit.
TEST_F(TimecardRules, AnAssignmentIsDueByItsStatusItsDatesAndThePayFrequency)
{
    const Date week = weekEnding;
    const struct {
        const char* status;
        const char* frequency;
        Date start, end;
        bool due;
    } cases[] = {{"CON", "W", week - 900, {}, true},
                 {"CON", "W", {}, {}, true},
                 {"CON", "W", week + 1, {}, false},
                 {"FIN", "W", week - 60, week - 6, true},
                 {"FIN", "W", week - 60, week - 7, false},
                 {"T/H", "b", week - 60, week - 13, true},
                 {"T/H", "B", week - 60, week - 14, false},
                 {"NER", "M", week - 60, week - 30, true},
                 {"NER", "M", week - 60, week - 31, false},
                 {"FIN", "", week - 60, week - 7, false},
                 {"FIN", "W", week, week + 6, true},
                 {"FIN", "W", week - 60, {}, false},
                 {"ACC", "W", week - 60, week, false},
                 {"CON", "W", week, {}, true},
                 {"FIN", "W", {}, week, true},
                 {"T/H", "W", week + 1, week + 6, false}};
    // Each case gets an employee of its own, so that no two lines are merged and the employee
    // number tells which case produced a line.
    std::vector<std::string> due;
    int number = 500'000'000;
    for (const auto& each : cases) {
        const Premploy employee =
            addEmployee(std::to_string(++number), "X", [&](Premploy& e) { e.emp_freqny = each.frequency; });
        addAssignment(employee, order, [&](Prassign& a) {
            a.emp_status = each.status;
            a.startdate = each.start;
            a.enddate = each.end;
        });
        if (each.due)
            due.push_back(employee.emp_number);
    }
    generate();
    // Lines come out in the order of generation, not in that of the table above, so the comparison
    // ignores order.
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::employee), testing::UnorderedElementsAreArray(due));
}

// Covers a full run: the old line goes, Ann's second assignment merges into her first, and Bob's
// 1000 turns into a fee. Ann's start 40 days back gets its own line, because Bob's stands between.
TEST_F(TimecardRules, GenerationReplacesTheWorksheetAndNumbersCardsByPlaceInTheList)
{
    addLine([](Empltrns& line) { line.reference = "LAST WEEK"; });
    const auto starting = [](int daysAgo) {
        return [daysAgo](Prassign& a) {
            a.startdate = weekEnding - daysAgo;
            a.reference = "DOCK";
            a.tookit = "SUE";
        };
    };
    addAssignment(ann, order, starting(10));
    addAssignment(ann, order, starting(20)); // follows her other one, so it is merged
    addAssignment(bob, order, [](Prassign& a) { a.startdate = weekEnding - 30, a.pay = 1000; });
    addAssignment(ann, order, starting(40));
    // With no such job order on file this assignment yields no line, and it must not shift the
    // numbers of the others.
    addAssignment(ann, order, [](Prassign& a) { a.jobno = "GONE"; });

    const std::vector<Empltrns> lines = generate();
    // Place 2 belongs to the merged assignment, so the numbers jump from 3111 to 3113.
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::timecard), ElementsAre("3111", "3113", "3114"));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::transcode), ElementsAre("", "P", ""));
    const Empltrns& first = lines.front();
    EXPECT_THAT((std::vector{first.emplname, first.cname, first.ponumber, first.mail, first.reference, first.tookit,
                             first.batchnbr, first.emp_status}),
                ElementsAre("ADAMS, ANN", "ACME", "PO-7", "12", "DOCK", "SUE", "263", "CON"));
    // The assignment supplies the regular rates only. Pay rate and units stay zero while the line
    // has no code.
    EXPECT_THAT((std::vector{first.regrate, first.rbillrate, first.payrate, first.units}), ElementsAre(12, 18, 0, 0));
    EXPECT_EQ(first.wkenddate, weekEnding);
    // Generation also saves its dates, which other steps read back as the pay dates in force.
    EXPECT_EQ(savedPayDates(db).checkDate, today);
}

TEST_F(TimecardRules, ASkippedAssignmentCountsInTheNumberingButDoesNotSeparateTheSameWork)
{
    // By hand, for the week ending 8 March, generated on 11 March ("311" and the place in the list), weekly pay.
    // The list holds one job's assignments that are current within 30 days, the latest start first:
    //   place  who  status  start     end      |  due?                           | line
    //   1      Ann  CON     week-10   -        |  yes                            | 3111
    //   2      Bob  FIN     week-12   week-10  |  no: ended before week-6        | -
    //   3      Ann  CON     week-20   -        |  yes, but Ann's line is the last | -
    //   4      Bob  CON     week-30   -        |  yes                            | 3114
    //   -      Bob  FIN     week-33   week-31  |  not listed: ended before week-30
    //   -      Bob  ACC     week-34   -        |  not listed: never due
    //   5      Ann  FIN     week-35   week     |  yes, and Bob's line is the last | 3115
    const auto with = [](const char* status, int start, std::optional<int> end = {}) {
        // The end is optional because 0 is a real value, the week ending itself, while an absent
        // end has to give a blank date.
        return [=](Prassign& a) {
            a.emp_status = status;
            a.startdate = weekEnding - start;
            a.enddate = end ? weekEnding - *end : Date();
        };
    };
    addAssignment(ann, order, with("CON", 10));
    addAssignment(bob, order, with("FIN", 12, 10));
    addAssignment(ann, order, with("CON", 20));
    addAssignment(bob, order, with("CON", 30));
    addAssignment(bob, order, with("FIN", 33, 31));
    addAssignment(bob, order, with("ACC", 34));
    addAssignment(ann, order, with("FIN", 35, 0));

    generate();
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::timecard), ElementsAre("3111", "3114", "3115"));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::employee), ElementsAre(ann.emp_number, bob.emp_number, ann.emp_number));
}

// Validity of a code is a plain lookup in the code table, with no special case for blank. The same
// line is refused first, then posted once the table has a row with an empty code.
TEST_F(TimecardRules, ABlankCodeIsOnFileOnlyWhenTheCodeTableHoldsOne)
{
    addLine([](Empltrns& line) { line.transcode = ""; });
    EXPECT_EQ(doupcard(db, SortBy::ClientName, progress), 0U);
    EXPECT_FALSE(db.from(empltrns).first()->validcode);

    add(artrnscd, {.code = "", .text = "NO CODE"});
    EXPECT_EQ(doupcard(db, SortBy::ClientName, progress), 1U);
    EXPECT_EQ(db.from(postempt).first()->transcode, "");
}

TEST_F(TimecardRules, StaffAreGeneratedApart)
{
    addAssignment(ann, order);
    addAssignment(addEmployee("333333333", "BOSS", [](Premploy& e) { e.pcycle = staffCycle; }), order);
    generate();
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::emplname), ElementsAre("ADAMS, ANN"));
    // The staff run replaces the worksheet that the first run left, so Ann's line is gone. A staff
    // week line carries the word STAFF in place of a number.
    generate(Payroll::Staff);
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::emplname), ElementsAre("BOSS"));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::timecard), ElementsAre("STAFF"));
}

TEST_F(TimecardRules, APayRateAboveTheLimitMakesAPlacementFee)
{
    // Above 999 on a week line, above 99 on a day line; the limits themselves are wages.
    const struct {
        Decimal pay;
        bool scheduled;
        const char* code;
    } cases[] = {{999, false, ""}, {999.01_d, false, "P"}, {99, true, ""}, {99.01_d, true, "P"}};
    // Day lines are made only while the company's cardgen is on; without it the two scheduled
    // cases would be judged by the week limit, and 99.01 would pass as a wage.
    changeCompany([](Prclient& company) { company.cardgen = true; });
    int number = 500'000'000;
    for (const auto& each : cases) {
        addAssignment(addEmployee(std::to_string(++number), "X"), order, [&](Prassign& a) {
            a.pay = each.pay;
            a.m[0] = each.scheduled ? "MON" : "";
        });
    }
    generate();
    for (const auto& each : cases) {
        // The four rates differ, so the regular rate is enough to find the line of a case.
        const std::optional<Empltrns> line = db.from(empltrns).where(&Empltrns::regrate, each.pay).first();
        ASSERT_TRUE(line) << each.pay.text(2);
        EXPECT_EQ(line->transcode, each.code) << each.pay.text(2);
        // A day line takes the place of its day in the schedule as batch number, here 1. A week
        // line takes the year and month, 263 for March 2026.
        EXPECT_EQ(line->batchnbr, each.scheduled ? "1" : "263") << each.pay.text(2);
    }
}

TEST_F(TimecardRules, StaffDayLinesAreNumberedAndPostedUnbilledAndTheStaffLineBilled)
{
    // The staff run: a scheduled assignment's day line takes the numbered form, its week line "STAFF", which posting
    // marks billed. With R keyed on both, both post, and neither is paid.
    const Premploy boss = addEmployee("333333333", "BOSS, BEA", [](Premploy& e) { e.pcycle = staffCycle; });
    addAssignment(boss, order, [](Prassign& a) { a.m[0] = "MON", a.sh[0] = 8, a.tookit = "SUE"; });
    addAssignment(boss, addJobOrder(acme));
    changeCompany([](Prclient& company) { company.cardgen = true; });
    generate(Payroll::Staff);
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::timecard), ElementsAre("3111", "STAFF"));
    // The first assignment had SUE in tookit, yet staff lines leave it blank, unlike those of the
    // temporary run.
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::tookit), ElementsAre("", ""));

    // The code is written to both lines directly, since generated lines have none and would be
    // refused by posting.
    db.from(empltrns).update({{&Empltrns::transcode, "R"}});
    EXPECT_EQ(doupcard(db, SortBy::ClientName, progress), 2U);
    EXPECT_THAT(valuesOf(postempt, &Postempt::timecard), ElementsAre("3111", "STAFF"));
    EXPECT_THAT(valuesOf(postempt, &Postempt::arprocess), ElementsAre(false, true));
    EXPECT_THAT(valuesOf(postempt, &Postempt::prprocess), ElementsAre(false, false));
}

// Days count from the first: Bob has only his second day filled, so he gets a week line. Ann's
// third day has hours but no name and gives no line, while her Tuesday with 0 hours does.
TEST_F(TimecardRules, AScheduleGivesALineADayWhenItsFirstDayIsFilled)
{
    addAssignment(ann, order, [](Prassign& a) {
        a.m = {"MON", "TUE", "", "03/05/2026"};
        a.sh = {8, 0, 4, 7.5_d};
        a.pay = 150;
    });
    addAssignment(ann, order, [](Prassign& a) { a.startdate -= 1; });
    addAssignment(bob, order, [](Prassign& a) { a.startdate -= 2, a.m[1] = "TUE", a.sh[1] = 8; });
    // With cardgen off, schedules are ignored: one week line for Ann, whose second assignment
    // merges, and one for Bob.
    EXPECT_EQ(generate().size(), 2U);

    changeCompany([](Prclient& company) { company.cardgen = true; });
    generate();
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::batchnbr), ElementsAre("1", "2", "4", "263"));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::reference), ElementsAre("MON", "TUE", "03/05/2026", ""));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::units), ElementsAre(8, 0, 7.5_d, 0));
    // Ann's 150 is above the day limit of 99, which makes each of her day lines a fee.
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::transcode), ElementsAre("P", "P", "P", ""));
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::timecard), ElementsAre("3111", "3111", "3111", "3113"));
}

// Three lines post and four stay behind, each with one thing that is not on file. The client names
// ACME, B and C fix the order in which the posted lines are read back.
TEST_F(TimecardRules, PostingMovesTheValidLinesAndFlagsTheOthers)
{
    addLine([](Empltrns& line) { line.cname = "ACME", line.regrate = line.payrate = 12, line.units = 40; });
    addLine([](Empltrns& line) { line.cname = "B", line.transcode = "P"; });
    // The staff mark is given in lower case, and posting still takes the line as billed.
    addLine([](Empltrns& line) { line.cname = "C", line.timecard = "staff"; });
    // The record starts out marked valid. Posting has to look everything up again and clear the
    // mark, not believe it.
    const Empltrns noClient = addLine([](Empltrns& line) { line.number = "99999", line.validrec = true; });
    const Empltrns noEmployee = addLine([](Empltrns& line) { line.employee = "9", line.emplname = "WHO"; });
    const Empltrns noCode = addLine([](Empltrns& line) { line.transcode = ""; });
    const Empltrns noSkill = addLine([](Empltrns& line) { line.skillcode = "CL"; });

    EXPECT_EQ(doupcard(db, SortBy::ClientName, progress), 3U);
    // The fee is marked paid as it is posted, so it does not wait for payroll; the staff line is
    // marked billed.
    EXPECT_THAT(valuesOf(postempt, &Postempt::prprocess), ElementsAre(false, true, false));
    EXPECT_THAT(valuesOf(postempt, &Postempt::arprocess), ElementsAre(false, false, true));
    // The employee's name is filled in from the file, the number is written with dashes, and the
    // regular rate of 12 is not carried over.
    const Postempt posted = db.from(postempt).first().value();
    EXPECT_THAT((std::vector{posted.emplname, posted.ss, posted.c_name, posted.del_flag}),
                ElementsAre("ADAMS, ANN", "123-45-6789", "ACME", "N"));
    EXPECT_THAT((std::vector{posted.units, posted.payrate, posted.regrate}), ElementsAre(40, 12, 0));

    // Reads the line again from the table and lists its marks: employee, client, skill, code, and
    // last the record as a whole.
    const auto flags = [&](const Empltrns& line) {
        const Empltrns now = stored(empltrns, line);
        return std::vector{now.validemply, now.validnbr, now.validskcde, now.validcode, now.validrec};
    };
    EXPECT_THAT(flags(noEmployee), ElementsAre(false, true, true, true, false));
    EXPECT_THAT(flags(noClient), ElementsAre(true, false, true, true, false));
    EXPECT_THAT(flags(noSkill), ElementsAre(true, true, false, true, false));
    EXPECT_THAT(flags(noCode), ElementsAre(true, true, true, false, false));
    // A name that belongs to no employee on file is cleared, so WHO does not linger on the line.
    EXPECT_EQ(stored(empltrns, noEmployee).emplname, "");
    // A second run finds only the refused lines and posts none, so nothing is doubled.
    EXPECT_EQ(doupcard(db, SortBy::ClientName, progress), 0U);
}

TEST_F(TimecardRules, GenerationAndPostingHappenWholeOrNotAtAll)
{
    addAssignment(ann, order);
    addLine();
    // With one line to move and one to flag, posting makes both of its kinds of write, and either
    // may be the one that fails.
    addLine([](Empltrns& line) { line.number = "99999"; });
    failAtEveryWrite(db, [&] { doupcard(db, SortBy::ClientName, progress); });
    failAtEveryWrite(db, [&] { generate(); });
}

TEST_F(TimecardRules, NeitherRunsOverAnotherWorkstationsWork)
{
    const Empltrns line = addLine();
    const Database other = db.connect();
    const std::string before = dump(db);
    for (const bool isPosting : {true, false}) {
        // Either a held pay cycle or a single locked worksheet row must stop both steps. The lock
        // is named so that it lasts through both calls of the turn.
        const Lock held = isPosting ? other.lock(payCycleLock) : other.lockRow(empltrns, line.rowId);
        EXPECT_THROW(doupcard(db, SortBy::ClientName, progress), InUse);
        EXPECT_THROW(generate(), InUse);
    }
    // Equal dumps show that the refused runs wrote nothing at all before they gave up.
    EXPECT_EQ(dump(db), before);
}

// Regular hours are added up over posted time and worksheet: 32 + 8 = 40 is exactly the limit and
// passes, and the 50 overtime hours do not count.
TEST_F(TimecardRules, RegularHoursAreLimitedByThePayFrequency)
{
    addPostedTime(addAssignment(ann, order), 32);
    addLine([](Empltrns& line) { line.units = 8; });
    addLine([](Empltrns& line) { line.units = 50, line.transcode = "OT"; });
    EXPECT_FALSE(excessHours(db, ann.emp_number));

    // The total is now 80.5, just enough to pass the biweekly limit as well. Monthly and blank
    // frequencies still do not warn.
    addLine([](Empltrns& line) { line.units = 40.5_d; });
    for (const auto& [frequency, warns] :
         std::map<std::string, bool>{{"D", true}, {"B", true}, {"M", false}, {"", false}}) {
        db.from(premploy).update({{&Premploy::emp_freqny, frequency}});
        EXPECT_EQ(excessHours(db, ann.emp_number).has_value(), warns) << frequency;
    }
}

// Of four job orders one is listed. The others fail by a client out of sight, a skill not on file
// and a client not on file. The blank title of the listed one is filled in by the listing.
TEST_F(TimecardRules, OpeningsNeedAClientInSightAndASkill)
{
    db.from(joborder).update({{&Joborder::title, ""}});
    addJobOrder(addClient("10002", "AAA SECRET", [](Arcustmr& c) { c.location = "RESTRICTED"; }));
    addJobOrder(acme, [](Joborder& o) { o.skillcode = "NONE"; });
    addJobOrder(acme, [](Joborder& o) { o.custno = "GONE"; });

    const std::vector<Opening> openings = listOpenings(db, {}, false);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].jobno, order.jobno);
    EXPECT_THAT(openings[0].jtitle, Not(IsEmpty()));
    // The last argument brings the restricted client into view, and its name puts it at the front.
    EXPECT_EQ(listOpenings(db, {}, true).front().name, "AAA SECRET");
}

// Bob's line is added before Ann's but must come after hers. The line with code ZZ has no record
// to join and is left out.
TEST_F(TimecardRules, TheListingJoinsEachOlderLineWithItsRecords)
{
    const auto addOlder = [&](const Premploy& employee, const char* code, const char* reference) {
        add(postinst, {{.employee = employee.emp_number,
                        .number = acme.number,
                        .skillcode = skill,
                        .reference = reference,
                        .transcode = code,
                        .payrate = -12.5_d}});
    };
    addOlder(bob, "R", "SECOND");
    addOlder(ann, "OT", "FIRST");
    addOlder(ann, "ZZ", "UNKNOWN CODE");

    const TempFolder folder;
    instant(db, folder.path());
    const std::string file = readFile(folder.path() / "instant.dbf");
    // A dbf file holds its text and numbers as plain characters, so the joined name, the code's
    // description and the signed rate can be searched for in the raw contents.
    EXPECT_THAT(file, testing::AllOf(HasSubstr("BROWN, BOB"), HasSubstr("OVERTIME"), HasSubstr("-12.50")));
    EXPECT_THAT(file, Not(HasSubstr("UNKNOWN CODE")));
    EXPECT_LT(file.find("FIRST"), file.find("SECOND"));
}

} // namespace
} // namespace talvs::timecards
