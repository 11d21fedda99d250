#pragma once

#include "data/timecards.h"

namespace talvs {

/// The workers' compensation cost of a line, not rounded; `wcrate` is the cost per pay dollar. The premium part of
/// overtime and double time carries none, and neither does non-taxable pay.
Decimal getbill(const TimecardLine& line, Decimal wcrate);

} // namespace talvs
