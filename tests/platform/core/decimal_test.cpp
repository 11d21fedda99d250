/*
 * Checks the decimal number type that amounts of money are reckoned in: rounding, division,
 * limits, parsing and printing. Results carry twelve decimal places and round half away from zero.
 * Where a result does not fit, the type throws instead of returning a wrong number.
 */
#include "platform/core/clock.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

namespace talvs {
namespace {

TEST(Decimal, RoundsHalfAwayFromZero)
{
    const std::tuple<Decimal, int, Decimal> cases[] = {
        {1.005_d, 2, 1.01_d}, {1.004999999999_d, 2, 1}, {2.5_d, 0, 3},
        {1250, -2, 1300},     {0.1_d, 40, 0.1_d},       {99'999'999'999.995_d, 2, 100'000'000'000}};
    for (const auto& [value, places, expected] : cases) {
        EXPECT_EQ(value.rounded(places), expected);
        EXPECT_EQ((-value).rounded(places), -expected);
    }
    EXPECT_EQ((-12.505_d).scaled(2), -1251);
    EXPECT_EQ(Decimal::fromScaled(-1251, 2), -12.51_d);
    EXPECT_EQ(Decimal(-2) / 3, -0.666666666667_d);
    // The product, half of the smallest step, rounds up to a whole step instead of vanishing.
    EXPECT_EQ(0.000000000001_d * 0.5_d, 0.000000000001_d);
}

TEST(Decimal, CutsFloorsAndTakesRemainders)
{
    EXPECT_EQ((-1.999_d).truncated(2), -1.99_d);
    EXPECT_EQ((-1.9_d).whole(), -1);
    EXPECT_EQ((-1.1_d).floor(), -2);
    EXPECT_EQ((-1.9_d).ceiling(), -1);
    EXPECT_EQ((1.1_d).ceiling(), 2);
    // The remainder takes the sign of the divisor, unlike % on C++ integers, where -7 % 3 is -1.
    EXPECT_EQ(Decimal(-7) % 3, 2);
    EXPECT_EQ(Decimal(7) % -3, -2);
    EXPECT_EQ(Decimal(-6) % 3, 0);
}

TEST(Decimal, StaysExactWhereTheIntermediateResultWouldOverflow)
{
    EXPECT_EQ(123'456'789'012.345678_d * -987'654'321.987654_d, -121'932'631'246'761'122'717.573896259412_d);
    EXPECT_EQ(2'000'000'000'000'000'000_d / 3, 666'666'666'666'666'666.666666666667_d);

    // Two and four decimal places make at most six in the product, so nothing is rounded and
    // dividing must give back a exactly. The fixed seed makes a failure repeatable.
    Random random(1);
    for (int i = 0; i < 10'000; ++i) {
        const auto a = Decimal::fromScaled(random.between(-999'999'999'999'999, 999'999'999'999'999), 2);
        const auto b = Decimal::fromScaled(random.between(1, 9'999'999'999'999), 4);
        ASSERT_EQ(a * b / b, a);
        ASSERT_EQ(a * b, b * a);
        ASSERT_EQ(Decimal::parse((a * b).text()), a * b);
    }
}

TEST(Decimal, ThrowsRatherThanGiveAWrongAnswer)
{
    const Decimal huge = 100'000'000'000'000'000'000'000'000_d;
    EXPECT_THROW(huge + huge, Error);
    EXPECT_THROW(-huge - huge, Error);
    EXPECT_THROW(huge * 2, Error);
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge / 0.5_d, Error);
    EXPECT_THROW(huge.scaled(2), Error);
    EXPECT_THROW(huge.whole(), Error);
    EXPECT_THROW(Decimal(1) / 0, Error);
    EXPECT_THROW(Decimal(1) % 0, Error);
    // Unlike the operator, ratio answers a zero divisor with 0.
    EXPECT_EQ(ratio(1, 0), 0);
}

TEST(Decimal, ReadsOnlyPlainNumbers)
{
    EXPECT_EQ(Decimal::parse(" -12.50 "), -12.5_d);
    EXPECT_EQ(Decimal::parse("+.5"), 0.5_d);
    EXPECT_EQ(Decimal::parse("7."), 7);
    // The thirteenth decimal is rounded, not refused.
    EXPECT_EQ(Decimal::parse("0.9999999999995"), 1);
    // Commas are refused, so the output of grouped() cannot be read back.
    for (const char* text : {"", " ", "-", ".", "1.2.3", "1 2", "1e3", "--1", "1,000", "9999999999999999999999999999"})
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text;
}

TEST(Decimal, WritesItself)
{
    EXPECT_EQ((-1234.5_d).text(2), "-1234.50");
    EXPECT_EQ((0.05_d).text(2), "0.05");
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).text(2), "0.00");
    EXPECT_EQ(Decimal(400).text(), "400");
    EXPECT_EQ(Decimal().text(), "0");
    EXPECT_EQ((-123'456.789_d).grouped(), "-123,456.79");
    EXPECT_EQ((999'999.5_d).grouped(0), "1,000,000");
}

} // namespace
} // namespace talvs
