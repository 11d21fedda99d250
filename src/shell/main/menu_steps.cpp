#include "shell/main/menu_steps.h"

#include "data/settings.h"
#include "platform/forms/messages.h"
#include "shell/prompts.h"
#include "shell/registry.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/invoicing.h"

namespace talvs::menu_steps {

MenuStep quietly(Right right)
{
    return [right](Workstation& station) { return station.can(right); };
}

namespace {

MenuStep asking(std::function<bool(Workstation&)> ask)
{
    MenuStep step(std::move(ask));
    step.asks = true;
    return step;
}

} // namespace

MenuStep confirmed(const char* question, const char* title)
{
    return asking([question, title](Workstation&) { return confirm(question, title); });
}

MenuStep financeChargesWanted()
{
    return asking(
        [](Workstation&) { return askYesNo("Do you want to calculate the finance charges?", "Finance Charges?"); });
}

MenuStep anyRowIn(const TableInfo& table)
{
    return [&table](Workstation& station) {
        if (!AnyQuery(station.db(), {.table = &table}).exists())
            throw Refusal("You have no data in the system at this time!", "No Data");
        return true;
    };
}

bool loggedIn(Workstation& station)
{
    if (!station.loggedIn)
        refuseAccess();
    return true;
}

bool noInvoiceWindow(Workstation&)
{
    if (ScreenRegistry::isOpen(screens::invoice.name) || ScreenRegistry::isOpen(screens::einvoice.name))
        throw Refusal("Invoice Processor is already open!", "Processor Is Open");
    return true;
}

bool mayDownloadApplications(Workstation& station)
{
    if (station.can(Right::DownloadWebApplications))
        return true;
    const std::string telephone = station.db().get(maker::salesTelephone);
    warn("Online Applicant Entry is now available! This new feature allows your applicants to apply for work using "
         "your existing website.  Approved applicants can be automatically downloaded to TALVS, eliminating the need "
         "for data entry.  To automate your application process, call the TALVS sales team" +
             (telephone.empty() ? "" : " at " + telephone) + ".",
         "Web Ad Approval");
    return false;
}

bool openPayCycle(Workstation& station)
{
    const auto open = [&station] { station.open(screens::vdocheck); };
    if (confirm("Do you want to update YTD data?", "Update QTD,YTD Data?"))
        station.open(screens::upptd, {}, [open] { guard("Menu: Pay Cycle Processing", open); });
    else
        open();
    return true;
}

} // namespace talvs::menu_steps
