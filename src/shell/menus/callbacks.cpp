// The callbacks' entry of the Reports menu.
#include "shell/screens/callbacks.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void callbacks(MenuTable& menu)
{
    menu.put({"Reports"}, 50,
             {separator, entry("Callback Calendar/Appointments", Right::CallbackCalendar, screens::showappt)});
}

} // namespace talvs::menus
