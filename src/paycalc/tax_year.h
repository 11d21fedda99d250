#pragma once

#include "platform/core/decimal.h"

// The federal figures that are not rows of the tax table. Review them with the table when a new year begins.
namespace talvs::paycalc::tax_year {

/// A W-4 from before 2020: what one allowance takes off the annual wages, and what is added for a non-resident alien.
inline constexpr Decimal allowance = 4'300;
inline constexpr Decimal alienAdditionBefore2020 = 9'550;

/// A W-4 of 2020 or later.
inline constexpr Decimal alienAddition = 13'850;
/// Taken off the annual wages unless the box of step 2(c) is ticked.
inline constexpr Decimal marriedAdjustment = 12'900;
inline constexpr Decimal otherAdjustment = 8'600;

/// What an empty column of the Medicare row becomes.
inline constexpr Decimal medicareWageLimit = 9'999'999.99_d;
inline constexpr Decimal medicarePercent = 1.45_d;
inline constexpr Decimal higherMedicarePercent = 2.35_d;
inline constexpr Decimal medicareThreshold = 200'000;
/// The threshold of a joint return. An employer withholds from `medicareThreshold` whatever the filing status.
inline constexpr Decimal jointReturnThreshold = 250'000;

/// The advance earned-income credit: a share of the wages up to the first bound, the flat amount up to the second,
/// and less and less beyond it.
struct CreditTable {
    const char* frequency;
    const char* filing; // "O"ne spouse or "E"ach spouse
    int firstBound;
    int secondBound;
    int flatAmount;
};
inline constexpr Decimal creditShare = 0.2040_d;
inline constexpr Decimal creditPhaseOut = 0.09588_d;
inline constexpr CreditTable creditTables[] = {
    {"D", "O", 26, 47, 5},    {"D", "E", 13, 23, 3},    {"W", "O", 130, 239, 27},   {"W", "E", 65, 119, 13},
    {"B", "O", 261, 479, 53}, {"B", "E", 130, 239, 27}, {"M", "O", 556, 1038, 115}, {"M", "E", 283, 519, 58},
};

} // namespace talvs::paycalc::tax_year
