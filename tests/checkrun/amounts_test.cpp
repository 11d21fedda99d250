/*
 * Checks the amounts in words for paychecks and payables checks, and the part of a check's wages
 * that still counts under a yearly limit. The functions are called directly, with no database
 * behind them.
 */
#include "checkrun/amount_words.h"
#include "checkrun/registers.h"

#include <gtest/gtest.h>

namespace talvs::checkrun {
namespace {

using Spellings = std::initializer_list<std::pair<Decimal, const char*>>;

// The texts are compared exactly, so the runs of blanks after round tens and thousands are part of
// what is expected.
TEST(AmountWords, OnPaychecks)
{
    for (const auto& [amount, words] : Spellings{
             {1234.56_d, "One Thousand Two Hundred Thirty Four Dollars and Fifty Six Cents"},
             {15.07_d, "Fifteen Dollars and Seven Cents"},
             {101.01_d, "One Hundred One Dollars and One Cents"},
             {99999.99_d, "Ninety Nine Thousand Nine Hundred Ninety Nine Dollars and Ninety Nine Cents"},
             {20, "Twenty  Dollars and Zero Cents"},
             {1005, "One Thousand   Five Dollars and Zero Cents"},
             {400.30_d, "Four Hundred Dollars and Thirty  Cents"},
             {0.19_d, "Zero Dollars and Nineteen Cents"},
             {105'119, "One Hundred Five Thousand One Hundred Nineteen Dollars and Zero Cents"},
             {2'000'300, "Two Million Three Hundred Dollars and Zero Cents"},
         })
        EXPECT_EQ(textdoll(amount), words);
}

TEST(AmountWords, OnPayablesChecks)
{
    // Cents are written as two digits over 100, the sign is dropped, and further decimals are cut
    // off, not rounded: -12.345 gives 34/100.
    for (const auto& [amount, words] : Spellings{
             {0, "Zero Only."},
             {0.45_d, "Zero and 45/100"},
             {19, "Ninteen and 00/100"},
             {21.05_d, "Twenty One and 05/100"},
             {1234.56_d, "One Thousand Two Hundred Thirty Four and 56/100"},
             {1000001, "One Million One and 00/100"},
             {-12.345_d, "Twelve and 34/100"},
             {999'000'020'100.99_d, "Nine Hundred Ninety Nine Billion Twenty Thousand One Hundred and 99/100"},
         })
        EXPECT_EQ(num2word(amount), words);

    std::string title;
    // One past the billions, the caution arrives as the second argument of the callback.
    num2word(1'000'000'000'000, [&](const std::string&, const std::string& shown) { title = shown; });
    EXPECT_EQ(title, "CAUTION. Check total amount !");
}

TEST(FederalUnemployment, CountsWagesUpToTheLimit)
{
    // The 75 added to the gross is taken off again as 50 non-taxable and 25 ded7, so the wages
    // counted are exactly the gross passed in.
    const auto share = [](Decimal year, Decimal gross) {
        return gec_xxxu({.snp_nontax = 50, .snp_gross = gross + 75, .snp_ded7 = 25}, {.snp_gross = year}, 7000);
    };
    EXPECT_EQ(share(6000, 1000), 1000);
    // With 6000 of the 7000 used, 1000 of the 1500 still count.
    EXPECT_EQ(share(6000, 1500), 1000);
    EXPECT_EQ(share(7000, 1), 0);
    EXPECT_EQ(share(9000, 500), 0);
    // A negative check below the limit counts in full.
    EXPECT_EQ(share(100, -40), -40);
}

} // namespace
} // namespace talvs::checkrun
