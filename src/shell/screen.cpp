/*
 * Passes a window's rights checks, printing and screen openings on to its workstation.
 */
#include "shell/screen.h"

#include "platform/printing/report.h"

namespace talvs {

bool Screen::permits(int right) const
{
    return can(static_cast<Right>(right));
}

void Screen::demand(int right) const
{
    require(static_cast<Right>(right));
}

PrintOutcome Screen::print(Report report)
{
    return station_.print(std::move(report));
}

PrintOutcome Screen::print(std::vector<Report> reports)
{
    return station_.print(std::move(reports));
}

PrintOutcome Screen::printTo(const PrintTarget& target, Report report) const
{
    return station_.printTo(target, std::move(report));
}

PrintOutcome Screen::printTo(const PrintTarget& target, std::vector<Report> reports) const
{
    return station_.printTo(target, std::move(reports));
}

void Screen::open(ScreenCall call)
{
    // Locks go before the other screen starts, since this window may wait blocked until that one
    // closes.
    unlockRows();
    // Replaces any caller already set, so a continuation's window opens over this one.
    call.caller = this;
    station_.open(std::move(call));
}

} // namespace talvs
