// The benefits' entries of the menu.
#include "shell/screens/benefits.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void benefits(MenuTable& menu)
{
    // Of the numbers given to Payroll, 50 is the highest: the pay cycle, quarter, year-end and
    // check entries hold 10 to 40.
    menu.put({"Payroll"}, 50,
             {separator, entry("Vacation Calculator", Module::Vacation, Right::PayCalculator, screens::figvac),
              entry("Sick Pay  Calculator", Module::SickPay, Right::PayCalculator, screens::figsick)});
}

} // namespace talvs::menus
