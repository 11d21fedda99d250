// The payables' entries of the menu.
#include "data/payables.h"

#include "shell/main/menu_table.h"
#include "shell/screens/payables.h"

namespace talvs::menus {

using namespace menu_steps;

void payables(MenuTable& menu)
{
    // The payments entry depends on apcustmr holding a row, besides the right and the module.
    menu.put({"AP"}, 10,
             {entry("Payable Accounts", Right::Payees, screens::payable),
              entry("Invoice Payments/Adjustments", anyRowIn(apcustmr), Right::ApPayments, Module::Payables,
                    screens::apinppay)});
    // Number 20 between these two groups belongs to Checking Accounts, which banking() adds. Only
    // Check Processing names the module here; the seven reports go by their rights alone. The
    // right for the balance report also covers the check register and the health insurance
    // contributions.
    menu.put(
        {"AP"}, 30,
        {
            entry("Check Processing", Right::ApCheckProcessing, Module::Payables, screens::pachecks),
            separator,
            entry("AP Balance Report", Right::ApBalanceReport, screens::ap_balance),
            entry("AP Voided Checks", Right::ApVoidedChecks, screens::ap_voided_checks),
            entry("AP Aged Analysis", Right::ApAgedAnalysis, screens::apage),
            entry("AP Charges by Ledger", Right::ApChargesByLedger, screens::ap_charges_by_ledger),
            entry("AP Callback", Right::PayeeContacts, screens::ap_callback),
            entry("AP Check Register", Right::ApBalanceReport, screens::ap_check_register),
            entry("AP Health Insurance Contribution Report", Right::ApBalanceReport, screens::ap_health_contributions),
        });
}

} // namespace talvs::menus
