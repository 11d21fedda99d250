// The pay calculation's entries of the code tables.
#include "shell/screens/paycalc.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void paycalc(MenuTable& menu)
{
    const MenuTable::Path codes{"Maintenance", "Codes & Tables"};
    menu.put(codes, 20, {entry("Health Care Deductions", Right::TransactionCodes, screens::dedtxth)});
    menu.put(codes, 60, {entry("Benefit Contributions", Right::TaxTables, screens::ben_contr)});
}

} // namespace talvs::menus
