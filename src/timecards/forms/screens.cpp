/*
 * Ties the time card screen keys to the forms and the function behind them, so that other code can
 * open them by key without including their headers.
 */
#include "timecards/forms/screens.h"

#include "shell/registry.h"
#include "shell/screens/timecards.h"
#include "timecards/forms/posted_time_form.h"
#include "timecards/forms/schedule_form.h"
#include "timecards/forms/verification_form.h"
#include "timecards/listing.h"

namespace talvs::timecards {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<ScheduleForm>(screens::etimcard);
    registry.modeless<PostedTimeForm>(screens::vtmpost);
    registry.modeless<VerificationForm>(screens::prepayck);
    // Opens no form: it runs at once on the agency's data and is given the home directory.
    registry.function(screens::instant, [](Workstation& station) { instant(station.db(), station.home.directory()); });
}

} // namespace talvs::timecards
