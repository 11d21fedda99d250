#pragma once

#include "platform/core/decimal.h"

namespace talvs::timecards {

/// A line's hours, wherever they are typed (a box or a grid cell): five digits, at most 999.99, and no sign.
template <class Box>
Box lineHours(Box box)
{
    constexpr int hourDigits = 5;
    constexpr Decimal mostHours = 999.99_d;
    box.limit(hourDigits).range(0, mostHours);
    return box;
}

} // namespace talvs::timecards
