// The job orders' entry of the menu.
#include "shell/screens/joborders.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void joborders(MenuTable& menu)
{
    menu.put({}, 30, {withKey('O', entry("Orders", Right::JobOrders, screens::joborder))});
}

} // namespace talvs::menus
