#pragma once

#include "platform/forms/grid_column.h"

// What the screens that show an employee's pay set-up have in common.
namespace talvs {

/// The tool tip of `emp_pay`.
inline constexpr auto adviceOnlyTip =
    "Check this box for direct deposit advice only, this will make the printed check non-negotiable.";

/// For `emp_freqny`.
Choices payFrequencies();

/// For a grid over `prdeduct`.
GridColumns deductionColumns();

} // namespace talvs
