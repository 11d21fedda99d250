#pragma once

#include "platform/printing/report.h"

#include <functional>

// How a report action of the Reports menu makes its report once its criteria have been asked.
namespace talvs::reports {

enum class Steps { One, Three };

/// Makes the report while the progress window shows `caption` and, of a window of three steps, then
/// "Show Report -- Phase III".
Report gathered(const char* caption, Steps steps, const std::function<Report()>& make);

} // namespace talvs::reports
