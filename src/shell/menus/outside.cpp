// The entries of the menu for the services outside the office.
#include "shell/screens/outside.h"

#include "data/settings.h"
#include "platform/forms/messages.h"
#include "shell/main/menu_table.h"
#include "shell/workstation.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

/// Tells a user without the right what the service is.
bool mayDownloadApplications(Workstation& station)
{
    // A user with the right passes without a message.
    if (station.can(Right::DownloadWebApplications))
        return true;
    // Read only for the refusal. If it is empty, the text ends "sales team."; if it holds N, the
    // text ends "sales team at N."
    const std::string telephone = station.db().get(maker::salesTelephone);
    warn("Online Applicant Entry is now available! This new feature allows your applicants to apply for work using "
         "your existing website.  Approved applicants can be automatically downloaded to TALVS, eliminating the need "
         "for data entry.  To automate your application process, call the TALVS sales team" +
             (telephone.empty() ? "" : " at " + telephone) + ".",
         "Web Ad Approval");
    // The warning has already told the user why, so the step only has to report the refusal.
    return false;
}

} // namespace

void outside(MenuTable& menu)
{
    menu.put({"Integrated Solutions"}, 10,
             {entry("Download Web Applications Server", mayDownloadApplications, screens::talvsweb_dl)});
    menu.put({"Integrated Solutions"}, 40,
             {separator, entry("Tax Credit Reporting", Right::TaxCreditReporting, screens::netpay)});
    // The same right also covers Staffer Productivity From Invoices and Hire Act Retention Credit
    // among the management reports.
    menu.put({"Maintenance"}, 60,
             {separator, entry("Call Service", Right::StafferInvoicesAndCallService, screens::callservice)});
}

} // namespace talvs::menus
