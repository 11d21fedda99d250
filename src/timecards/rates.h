#pragma once

#include "data/timecards.h"

// How a pay code sets a line's rates and units.
namespace talvs::timecards {

/// Whether the code stands for an amount, so that its units are always 1.
bool hasFixedUnits(std::string_view code);

/// Derives a worksheet line's pay and bill rates from its code and its regular rates.
void docode(Empltrns& line);
/// A posted line's rates stay as keyed; only the amount and deduction codes set anything.
void docode2(TimecardLine& line);

/// Whether the line bills something, but less than it pays, and is not meant to.
bool billsBelowPay(const TimecardLine& line);

} // namespace talvs::timecards
