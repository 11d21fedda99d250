// The profitability reports' entries of the Reports menu.
#include "shell/screens/profitability.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void profitability(MenuTable& menu)
{
    const MenuTable::Path clients{"Reports", "Client Reports"};
    // These go between the groups that reports() puts into the same submenu at 10, 30 and 50.
    menu.put(clients, 20,
             {entry("GMGP History", Right::GrossMarginHistory, screens::gmgph),
              entry("GMGP History From Invoices", Right::GrossMarginFromInvoices, screens::gmgphin)});
    // Both share their right with Sales By Hours, which reports() adds at 50.
    menu.put(clients, 40,
             {entry("Gross Sales", Right::GrossSales, screens::grsales),
              entry("Gross Sales By Invoice", Right::GrossSales, screens::grsalesin)});
    // The two productivity reports have different rights, so a user may see one and not the other.
    menu.put({"Reports", "Management Reports"}, 20,
             {entry("Sales By Invoice", Right::SalesByInvoice, screens::newsales),
              entry("Staffer Productivity", Right::StafferProductivity, screens::dogmgp2),
              entry("Staffer Productivity From Invoices", Right::StafferInvoicesAndCallService, screens::dogmgp)});
    menu.put({"Reports", "Workers Comp Analysis"}, 20,
             {entry("Workers Comp Analysis By Check", Right::WorkersCompAnalysis, screens::wcpay)});
    // Number 20 falls between the daily and weekly groups of reports(), which hold 10 and 30.
    menu.put({"Reports", "Daily Pay Reports"}, 20, {entry("Daily GMGP", Right::DailyGrossMargin, screens::gmgpdaily)});
}

} // namespace talvs::menus
