// The pay cycle's entries of the menu.
#include "shell/screens/checkrun.h"

#include "platform/forms/messages.h"
#include "shell/main/menu_table.h"
#include "shell/workstation.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

/// Offers to update the year's totals, and then opens the pay-cycle screen either way.
bool openPayCycle(Workstation& station)
{
    // Holds the station by reference, so the copy that goes into the callback below needs the
    // station to outlive it.
    const auto open = [&station] { station.open(screens::vdocheck); };
    // On Yes the pay-cycle screen is left to the callback handed to the update screen; on No it
    // opens at once.
    if (confirm("Do you want to update YTD data?", "Update QTD,YTD Data?"))
        station.open(screens::upptd, {}, [open] { guard("Menu: Pay Cycle Processing", open); });
    else
        open();
    // True after either answer, because a No declines the update and not the pay cycle.
    return true;
}

} // namespace

void checkrun(MenuTable& menu)
{
    // The step stands where other entries name a screen, since it opens the screens itself.
    menu.put({"Payroll"}, 10, {entry("Pay Cycle Processing", Right::PayCycle, openPayCycle)});
    menu.put({"Payroll"}, 40,
             {separator, entry("Advance Check", Right::AdvanceCheck, screens::advcheck),
              entry("Payroll Voided Checks", Right::PayrollVoidedChecks, screens::voided_paychecks)});

    constexpr Right daily = Right::DailyPayReports;
    menu.put({"Reports", "Daily Pay Reports"}, 40,
             {popup("Check Register By Employee",
                    {entry("Check Register By Employee Detail", daily, screens::ckregister_by_emp),
                     entry("Check Register By Employee Summary", daily, screens::ckregister_by_emp_summary)})});

    menu.put({"Integrated Solutions"}, 20, {entry("Online Applicants", Right::OnlineApplicants, screens::webapp)});
    // The same update screen that openPayCycle offers, here without the pay cycle to follow.
    menu.put({"Maintenance"}, 30, {entry("Update YTD Pay Records", Right::UpdateYtd, screens::upptd)});
}

} // namespace talvs::menus
