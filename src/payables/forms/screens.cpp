#include "payables/forms/screens.h"

#include "payables/forms/report_runs.h"
#include "shell/screens/payables.h"

namespace talvs::payables {

void registerScreens(ScreenRegistry& registry)
{
    registry.function(screens::ap_balance, printBalances);
    registry.function(screens::apage, printAgedAnalysis);
    registry.function(screens::ap_charges_by_ledger, printChargesByLedger);
    registry.function(screens::apexpled, printEveryChargeByLedger);
    registry.function(screens::diffapck, printPaymentsAgainstRegister);
    registry.function(screens::ap_voided_checks, printVoidedChecks);
    registry.function(screens::ap_callback, printCallbacks);
    registry.function(screens::ap_check_register, printCheckRegister);
    registry.function(screens::ap_health_contributions, printHealthContributions);
}

} // namespace talvs::payables
