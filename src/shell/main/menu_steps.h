#pragma once

#include "platform/store/table.h"
#include "shell/main/menu.h"

// The steps of menu entries that are more than a right, a switch or a screen.
namespace talvs::menu_steps {

/// Ends the entry without a word when the right is missing.
MenuStep quietly(Right right);
/// OK and Cancel.
MenuStep confirmed(const char* question, const char* title);
/// Yes and No about the finance charges.
MenuStep financeChargesWanted();
/// Refuses when the table is empty.
MenuStep anyRowIn(const TableInfo& table);

/// For an entry that needs no numbered right.
bool loggedIn(Workstation& station);
bool noInvoiceWindow(Workstation& station);
/// Tells a user without the right what the service is.
bool mayDownloadApplications(Workstation& station);
/// Offers to update the year's totals, and then opens the pay-cycle screen either way.
bool openPayCycle(Workstation& station);

} // namespace talvs::menu_steps
