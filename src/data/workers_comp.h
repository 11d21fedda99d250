#pragma once

#include "data/timecards.h"

namespace talvs {

/// The workers' compensation cost of a line, not rounded; `wcrate` is the cost per pay dollar. The premium part of
/// overtime and double time carries none, and neither does non-taxable pay.
Decimal getbill(const TimecardLine& line, Decimal wcrate);
/// The same for a line of another shape, such as an invoice line.
Decimal getbill(std::string_view transcode, Decimal units, Decimal payrate, Decimal wcrate);

} // namespace talvs
