#include "shell/main/error_handler.h"

#include "platform/core/text.h"
#include "shell/home.h"
#include "shell/main/error_listing.h"
#include "shell/workstation.h"

#include <QScopedValueRollback>

namespace talvs {
namespace {

/// Writes the log and returns what the user is to read. Errors are numbered as they happen on this workstation.
std::string record(const Workstation& station, const Failure& failure)
{
    try {
        const std::int64_t number = station.home.draw(errorlog.name());
        station.home.insert(errorlog,
                            {.errstamp = station.clock.now(), .listing = errorListing(station, failure, number)});
        return joined(errorSummary(failure, number), "\n");
    } catch (const std::exception& second) {
        return joined(errorSummary(failure, 0), "\n") + "\n\nThe error log could not be written: " + second.what();
    }
}

} // namespace

ErrorHandler::ErrorHandler(const Workstation& station, std::function<void()> quit)
    : station_(station),
      quit_(std::move(quit)),
      previous_(setFailureHandler([this](const Failure& failure) { handle(failure); }))
{
}

ErrorHandler::~ErrorHandler()
{
    setFailureHandler(std::move(previous_));
}

void ErrorHandler::handle(const Failure& failure)
{
    // A window that fails at every refresh must not bury the user in boxes.
    if (showing_)
        return;
    const QScopedValueRollback showing(showing_, true);

    complain(record(station_, failure), "Fatal Error");
    if (!confirm("OK to return to program -- Cancel to Quit", "Error in your program!"))
        quit_();
}

} // namespace talvs
