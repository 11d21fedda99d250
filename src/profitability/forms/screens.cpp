/*
 * Ties the profitability screens' identifiers to what opens them. One form class stands behind
 * several identifiers, and the LineSource given at registration decides which table its report
 * reads. Reports that run as a sequence of questions are registered as plain functions of the
 * workstation.
 */
#include "profitability/forms/screens.h"

#include "profitability/forms/profit_screen.h"
#include "profitability/forms/report_forms.h"
#include "shell/registry.h"
#include "shell/screens/profitability.h"

namespace talvs::profitability {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<ProfitScreen>(screens::profit);
    registry.modeless<GrossMarginForm>(screens::gmgph, LineSource::PostedTime);
    registry.modeless<GrossMarginForm>(screens::gmgpdaily, LineSource::DailyTime);
    registry.modeless<GrossMarginForm>(screens::gmgphin, LineSource::Invoices);
    registry.modeless<GrossMarginForm>(screens::gmgpin, LineSource::CurrentRun);
    registry.modeless<GrossSalesForm>(screens::grsalesin, LineSource::Invoices);
    registry.modeless<GrossSalesForm>(screens::grsales, LineSource::PostedTime);
    registry.function(screens::newsales, newsales);
    // The function takes a source as well as the workstation, so a lambda fixes the source:
    // invoices here, posted time for dogmgp2.
    registry.function(screens::dogmgp,
                      [](Workstation& station) { stafferProductivity(station, LineSource::Invoices); });
    registry.function(screens::dogmgp2,
                      [](Workstation& station) { stafferProductivity(station, LineSource::PostedTime); });
    registry.function(screens::wcpay, wcpay);
}

} // namespace talvs::profitability
