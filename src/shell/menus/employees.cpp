// The employees' entries of the menu.
#include "shell/screens/employees.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void employees(MenuTable& menu)
{
    // An empty path puts the entry on the menu bar itself, beside the drop-downs that shell()
    // places at 40 to 100.
    menu.put({}, 10, {withKey('E', entry("Employees", Right::Employees, screens::employee))});
    menu.put({"Maintenance", "Codes & Tables"}, 40,
             {separator, entry("Cell Phone Carriers", Right::SystemAdministrator, screens::mod_cellphone)});
}

} // namespace talvs::menus
