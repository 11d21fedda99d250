/*
 * Checks how taxable wages are split at a yearly limit, for a quarter and for a year, and which
 * figures count as taxable. A small helper builds rows backwards from the taxable amount wanted,
 * and tables of cases send those rows through several functions that must agree. One short form is
 * expected to differ. The last test covers the readers that pick a column from a check, quarter or
 * year row by number.
 */
#include "quarterly/wage_limits.h"

#include <gmock/gmock.h>

namespace talvs::quarterly {
namespace {

/// A row whose taxable wages are `taxable`, with the gross, the non-taxable pay and a pre-tax deduction in play.
Check rowOf(Decimal taxable, Decimal preTax = 0)
{
    // The gross is built up so that the deductions bring it back: 2,000 with 50 before tax gives a
    // gross of 2,150, and 2,150 - 100 - 50 is 2,000 again.
    return {.snp_nontax = 100, .snp_gross = taxable + 100 + preTax, .snp_ded7 = preTax};
}

struct LimitCase {
    const char* what;
    Decimal limit;
    Decimal year;
    Decimal quarter;
    Decimal quarterPart;
};

TEST(WageLimits, QuarterPartsLieUnderTheLimit)
{
    const LimitCase cases[] = {
        {"under the limit", 7000, 5000, 2000, 2000},
        {"crossed in the quarter", 7000, 9000, 3000, 1000},
        {"passed before the quarter", 7000, 20000, 3000, 0},
        {"year exactly at the limit", 7000, 7000, 3000, 3000},
        {"reached exactly as the quarter began", 7000, 10000, 3000, 0},
        {"in cents", 184500, 185012.34_d, 8000, 7487.66_d},
    };
    for (const LimitCase& test : cases) {
        SCOPED_TRACE(test.what);
        const Check year = rowOf(test.year, 50);
        const Check quarter = rowOf(test.quarter, 50);
        // The wages before the quarter use up the limit first. With 9,000 for the year and 3,000
        // for the quarter, 6,000 came earlier, so 1,000 of the 7,000 is left.
        EXPECT_EQ(quarterPart(test.year, test.quarter, test.limit), test.quarterPart);
        EXPECT_EQ(get_xxx(year, quarter, test.limit), test.quarterPart);
        EXPECT_EQ(get_xxxf(year, quarter, test.limit), test.quarterPart);
        EXPECT_EQ(get_xxxu(year, quarter, test.limit), test.quarterPart);
        EXPECT_EQ(get_lxxxu(year, quarter, test.limit), test.quarterPart);
        EXPECT_EQ(maguqtd(year, quarter, test.limit), test.quarterPart);
        EXPECT_EQ(masuqtd(year, quarter, test.limit), test.quarterPart);
    }
}

TEST(WageLimits, YearPartsAreCappedAndTheShortFormGivesNothingAbove)
{
    struct YearCase {
        Decimal taxable;
        Decimal preTax;
        Decimal capped;
        Decimal shortForm; // get_yxxx, which does not take deductions 7 to 9 off
    };
    const YearCase cases[] = {
        {9000, 0, 7000, 0},      {7000, 0, 7000, 7000},
        {6000, 0, 6000, 6000},   {6500, 600, 6500, 0}, // 7100 before the pre-tax deduction is above the limit
        {6500, 400, 6500, 6900},
    };
    for (const YearCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.taxable << " with " << test.preTax << " before tax");
        const Check row = rowOf(test.taxable, test.preTax);
        EXPECT_EQ(get_sxxu(row, 7000), test.capped);
        EXPECT_EQ(get_yxxf(row, 7000), test.capped);
        EXPECT_EQ(get_yxxu(row, 7000), test.capped);
        EXPECT_EQ(maguytd(row, 7000), test.capped);
        EXPECT_EQ(masuytd(row, 7000), test.capped);
        EXPECT_EQ(get_yxxx(row, 7000), test.shortForm);
    }
}

TEST(WageLimits, TaxableWagesLeaveOutNonTaxPayTheCreditAndPreTaxDeductions)
{
    // 1,000 - 25 - 10 leaves 965 in the short form; taking off 5 + 6 + 4 as well gives 950.
    const Check row{.snp_nontax = 25, .snp_gross = 1000, .snp_dede = 10, .snp_ded7 = 5, .snp_ded8 = 6, .snp_ded9 = 4};
    EXPECT_EQ(row.taxableWages(), 950);
    EXPECT_EQ(shortTaxableWages(row), 965);
}

TEST(WageLimits, ColumnReadersChooseTheirRowAndKnowOnlyTheCheckColumns)
{
    const Check pcheck{.snp_dedz = 10};
    const Check quarter{.snp_dedz = 30};
    const Check year{.snp_dedz = 90};
    // The number selects the row: 3 the year, 2 the quarter, 1 the check. A number without a row
    // gives no value, which differs from a zero.
    EXPECT_EQ(get_d_v3(3, &quarter, &year, "DEDZ"), 90);
    EXPECT_EQ(get_d_v3(2, &quarter, &year, "DEDZ"), 30);
    EXPECT_EQ(get_d_v3(1, &quarter, &year, "DEDZ"), std::nullopt);
    EXPECT_EQ(get_d_v1(1, &pcheck, &quarter, &year, "DEDZ"), 10);
    EXPECT_EQ(get_d_v1(4, &pcheck, &quarter, &year, "DEDZ"), std::nullopt);
    EXPECT_EQ(get_d_v2(1, &pcheck, "DEDZ"), 10);
    EXPECT_EQ(get_d_v2(2, &pcheck, "DEDZ"), std::nullopt);
    EXPECT_EQ(get_d_v3(3, &quarter, &year, "DEDD"), std::nullopt); // no column for a "D"

    Decimal peunp = 5;
    // The amount is added to the second argument in place: 5 + 2.5.
    ypu(2.5_d, peunp);
    EXPECT_EQ(peunp, 7.5_d);
}

} // namespace
} // namespace talvs::quarterly
