// The banking entry of the menu.
#include "shell/screens/banking.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void banking(MenuTable& menu)
{
    menu.put({"AP"}, 20, {entry("Checking Accounts", Right::CheckingAccounts, Module::Payables, screens::checking)});
}

} // namespace talvs::menus
