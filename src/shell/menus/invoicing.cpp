// The invoicing entries of the menu.
#include "shell/screens/invoicing.h"

#include "shell/main/menu_table.h"
#include "shell/registry.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

// Treats the two invoice screens as one: either being open blocks both. It refuses by throwing, so
// the message travels with the refusal and the step never returns false.
bool noInvoiceWindow(Workstation&)
{
    if (ScreenRegistry::isOpen(screens::invoice.name) || ScreenRegistry::isOpen(screens::einvoice.name))
        throw Refusal("Invoice Processor is already open!", "Processor Is Open");
    return true;
}

} // namespace

void invoicing(MenuTable& menu)
{
    constexpr Right ar = Right::AccountsReceivable;
    constexpr Module usear = Module::Receivables;
    // Both entries need the check. With it on one alone, the other could still open a second
    // invoice window.
    menu.put({"AR"}, 10,
             {entry("Invoice Processing", noInvoiceWindow, usear, ar, Right::InvoiceProcessing, screens::invoice),
              entry("Invoice History", noInvoiceWindow, usear, ar, Right::InvoiceHistory, screens::einvoice)});
    menu.put(
        {"AR"}, 30,
        {separator, entry("Sales Tax On Payments Received", ar, quietly(Right::SalesTaxReport), screens::staxrpt)});
}

} // namespace talvs::menus
