// The receivables' entries of the menu.
#include "shell/screens/receivables.h"

#include "data/clients.h"
#include "platform/forms/messages.h"
#include "shell/main/menu_table.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

/// Yes and No about the finance charges.
MenuStep financeChargesWanted()
{
    // Only builds the step. The question is asked when the step runs, not while the menu is being
    // filled.
    return asking(
        [](Workstation&) { return askYesNo("Do you want to calculate the finance charges?", "Finance Charges?"); });
}

} // namespace

void receivables(MenuTable& menu)
{
    // Every entry below lists this right beside one that is narrower, so neither is enough alone.
    constexpr Right ar = Right::AccountsReceivable;
    // Four of the nine entries also name the module: payments, statements, aged analysis and
    // summary.
    constexpr Module usear = Module::Receivables;
    // Two entries borrow a narrower right: Update Statement Records uses that of Invoice
    // Processing, and Top 10 Clients that of the Aged Analysis. Number 20 falls between the two
    // groups of invoicing().
    menu.put(
        {"AR"}, 20,
        {
            entry("Invoice Payments/Adjustments", anyRowIn(arcustmr), usear, ar, Right::ArPayments, screens::arpaywho),
            separator,
            entry("Calculate Finance Charges", ar, Right::FinanceCharges, financeChargesWanted(), screens::dofinchg),
            entry("Statement Processing", usear, ar, Right::StatementProcessing, screens::statemen),
            separator,
            entry("Outstanding AR Limit Report", ar, Right::ArLimitReport, screens::overcred),
            entry("Clients With Credit Report", ar, Right::ClientsWithCredit, screens::clients_with_credit),
            entry("Update Statement Records", ar, Right::InvoiceProcessing, screens::update_statements),
            entry("Aged Analysis", usear, ar, Right::ArAgedAnalysis, screens::araged),
            entry("A/R Summary", usear, ar, Right::ArSummary, screens::arsum),
            entry("Top 10 Clients", ar, Right::ArAgedAnalysis, screens::clienttop10),
        });
}

} // namespace talvs::menus
