// The clients' entry of the menu.
#include "shell/screens/clients.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void clients(MenuTable& menu)
{
    menu.put({}, 20, {withKey('C', entry("Clients", Right::Clients, screens::clientad))});
}

} // namespace talvs::menus
