// The year-end's entries of the menu.
#include "shell/screens/yearend.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void yearend(MenuTable& menu)
{
    menu.put({"Payroll"}, 30,
             {entry("Year-End Processing", Right::QuarterlyYearly, screens::yearend1),
              entry("Mag Media/W2's", Right::QuarterlyYearly, screens::yearend)});
}

} // namespace talvs::menus
