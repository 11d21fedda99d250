#pragma once

#include "platform/core/progress.h"

#include <limits>

namespace talvs {

/// Given as a phase's number of steps, it lets the running phase go on under the new caption.
inline constexpr std::size_t samePhase = std::numeric_limits<std::size_t>::max();

/// Changes the caption and leaves the bar where it is. Too slow to call for every row of a large table.
inline void recaption(Progress& progress, const std::string& caption)
{
    progress.phase(caption, samePhase);
}

} // namespace talvs
