/*
 * Checks two calculations over the check history: the full-time equivalents that largeEmployer
 * works out month by month, and the FICA credits that postHireCredits writes to aptrans. Both
 * fixtures stand on QuarterTest, whose constructor has stored seven checks of 2026 before a test
 * adds its own, so the large employer figures mix the two. The hire tests look at the returned
 * HireCredits and also read the posted rows back.
 */
#include "data/employees.h"
#include "data/payables.h"
#include "quarter_fixture.h"
#include "quarterly/hire_credit.h"
#include "quarterly/large_employer.h"
#include "support/all_or_nothing.h"

namespace talvs::quarterly {
namespace {

class LargeEmployerTest : public QuarterTest {
protected:
    // Adds a check of the given hours through the adjust callback of addHistory, which replaces
    // the 40 regular hours it fills in. The value of others goes into five fields, so 150 and 2
    // store 150 regular hours and 10 others.
    void hours(const Premploy& employee, Date date, Decimal regular, Decimal others = 0)
    {
        addHistory(employee, date, {.snp_gross = 100}, [&](Check& check) {
            check.snp_reghrs = regular;
            check.snp_othrs = others;
            check.snp_dthrs = others;
            check.snp_skhrs = others;
            check.snp_vchrs = others;
            check.holhrs = others;
        });
    }
};

TEST_F(LargeEmployerTest, HoursCountUpToTheFigureAndTheAverageDropsItsFraction)
{
    // The fixture's checks hold 40 regular hours each: Feb SUE; Mar ANN; Apr three; May ANN; Jun BOB.
    hours(ann, {2026, 2, 20}, 150, 2); // 40 + 162 = 202 in February: 120 count
    hours(bob, {2026, 2, 20}, 20);     // 20
    const FullTimeEquivalents result = largeEmployer(db, 120);
    ASSERT_EQ(result.months.size(), 5U);
    const Largeemployer& february = result.months[0];
    EXPECT_EQ(std::tuple(february.theyear, february.themonth), std::tuple(2026, 2));
    EXPECT_EQ(february.thehours, 40 + 120 + 20); // SUE's 40, ANN's capped 120, BOB's 20
    EXPECT_EQ(february.fte, 1.5_d);
    EXPECT_EQ(result.months[2].thehours, 120); // April: three of 40
    EXPECT_EQ(result.months[2].fte, 1);
    // (1.5 + 1/3 + 1 + 1/3 + 1/3) / 5 = 0.7: 0
    EXPECT_EQ(result.average, 0);

    // At 40 ANN's February hours are cut to 40, so the month is 40 + 40 + 20 = 100, and 100 / 40 =
    // 2.5.
    const FullTimeEquivalents halves = largeEmployer(db, 40);
    EXPECT_EQ(halves.months[0].fte, 2.5_d); // SUE and ANN at the figure, BOB half of it
    EXPECT_EQ(halves.months[2].fte, 3);
    EXPECT_EQ(halves.average, 1); // (2.5 + 1 + 3 + 1 + 1) / 5 = 1.7
}

TEST_F(LargeEmployerTest, AnHoursFigureOfZeroIsRefused)
{
    EXPECT_THROW(largeEmployer(db, 0), Refusal);
    // With the history gone there is no month to divide by, and the average must come out as 0.
    db.from(prsnpsht).remove();
    EXPECT_TRUE(largeEmployer(db, 120).months.empty());
    EXPECT_EQ(largeEmployer(db, 120).average, 0);
}

class HireCreditTest : public QuarterTest {
protected:
    // ANN's eligibility is bounded on both sides, BOB's has no end date and SUE's record does not
    // set eligible. The nine checks lie around these bounds: March 19 is a day before ANN's start
    // and June 4 is past her end.
    HireCreditTest()
    {
        add(hire_emp_info, {}, [&](HireEmpInfo& info) {
            info.emp_number = ann.emp_number;
            info.eligible = true;
            info.eli_date = {2010, 3, 20};
            info.end_date = {2010, 5, 31};
        });
        add(hire_emp_info, {}, [&](HireEmpInfo& info) {
            info.emp_number = bob.emp_number;
            info.eligible = true;
            info.eli_date = {2010, 1, 1};
        });
        add(hire_emp_info, {}, [&](HireEmpInfo& info) {
            info.emp_number = sue.emp_number;
            info.eli_date = {2010, 1, 1};
        });
        for (const Date date : {Date(2010, 3, 19), Date(2010, 3, 26), Date(2010, 6, 4)}) {
            for (const Premploy* employee : {&ann, &bob, &sue})
                addHistory(*employee, date, {.snp_gross = 500, .snp_fica = 31});
        }
    }

    std::vector<Aptrans> credits() const
    {
        return db.from(aptrans).where(&Aptrans::reference, std::string(hireActReference)).all();
    }
};

TEST_F(HireCreditTest, ARunFromAprilFirstCreditsTheQualifiedChecksFromMarchNineteenth)
{
    const HireCredits run = postHireCredits(db, {{2010, 4, 1}, {2010, 6, 30}}, 628101512, today);
    // ANN from March 20 to May 31: March 26. BOB with no end: March 19 and 26, June 4. SUE has not signed.
    EXPECT_EQ(run.dates.first, Date(2010, 3, 19));
    // thecount is of employees, here ANN and BOB, while hire has an entry for each credited check.
    EXPECT_EQ(run.thecount, 2);
    ASSERT_EQ(run.hire.size(), 4U);
    const std::vector<Aptrans> rows = credits();
    ASSERT_EQ(rows.size(), 4U);
    for (const Aptrans& row : rows) {
        EXPECT_EQ(row.number, "1000000002");
        EXPECT_EQ(row.c_name, "US TREASURY - FICA");
        EXPECT_EQ(row.transcode, "500");
        EXPECT_EQ(row.amount, -31);
        EXPECT_EQ(row.invoicenbr, 628101512);
        EXPECT_EQ(row.batchdate, today);
    }
    EXPECT_EQ(rows[0].transdate, Date(2010, 3, 19));

    // The same range again replaces the credits.
    postHireCredits(db, {{2010, 4, 1}, {2010, 6, 30}}, 628101620, today);
    EXPECT_EQ(credits().size(), 4U);
    EXPECT_EQ(credits().front().invoicenbr, 628101620);
}

TEST_F(HireCreditTest, ARangeOutsideTheExemptionIsRefusedAndWritesNothing)
{
    // The first range starts on March 19, the day the credits reach back to, and is still refused;
    // the second runs one day into 2011.
    for (const DateRange range : {DateRange{{2010, 3, 19}, {2010, 6, 30}}, DateRange{{2010, 4, 1}, {2011, 1, 1}}}) {
        try {
            postHireCredits(db, range, 1, today);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal& refusal) {
            EXPECT_STREQ(refusal.what(), "Invalid Date Range");
        }
    }
    EXPECT_TRUE(credits().empty());
    // A range that ends before it starts is not refused; it gives an empty result.
    EXPECT_TRUE(postHireCredits(db, {{2010, 6, 30}, {2010, 4, 2}}, 1, today).hire.empty());
}

TEST_F(HireCreditTest, APostingIsWholeOrNotAtAll)
{
    failAtEveryWrite(db, [&] { postHireCredits(db, {{2010, 4, 1}, {2010, 6, 30}}, 1, today); });
}

} // namespace
} // namespace talvs::quarterly
