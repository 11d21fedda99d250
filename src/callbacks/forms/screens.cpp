/*
 * Binds the callback calendar to its screen key, as a modeless screen.
 */
#include "callbacks/forms/screens.h"

#include "callbacks/forms/callback_calendar.h"
#include "shell/registry.h"

namespace talvs::callbacks {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<CallbackCalendar>(screens::showappt);
}

} // namespace talvs::callbacks
