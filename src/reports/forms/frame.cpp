/*
 * Runs a report builder under a progress window that is gone on return, so the caller prints
 * without it.
 */
#include "reports/forms/frame.h"

#include "platform/forms/messages.h"
#include "reports/frame.h"

namespace talvs::reports {

Report gathered(const char* caption, Steps steps, const std::function<Report()>& make)
{
    ProgressWindow progress;
    progress.phase(caption);
    Report report = make();
    if (steps == Steps::Three)
        progress.phase(phase::show);
    return report;
}

} // namespace talvs::reports
