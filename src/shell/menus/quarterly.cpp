// The quarter's entries of the menu.
#include "shell/screens/quarterly.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void quarterly(MenuTable& menu)
{
    menu.put({"Payroll"}, 20, {entry("Quarterly Cycle Processing", Right::QuarterlyYearly, screens::quarter)});
    // The calculation asks for a logged-in user and no particular right.
    menu.put({"Reports"}, 30,
             {popup("ACA", {entry("Large Employer Calculation", loggedIn, screens::aca_large_employer)})});
    // Has no right of its own: it goes with First Time Confirmations in the same submenu.
    menu.put({"Reports", "Employee Reports"}, 20,
             {entry("GA New Hire Mag Media", Right::FirstTimeConfirmations, screens::gamag)});
}

} // namespace talvs::menus
