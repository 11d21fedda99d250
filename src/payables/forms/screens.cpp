/*
 * Ties the screen identifiers of the payables area to the classes and functions behind them, so
 * that other code can open a screen by its identifier, as the payee form does. Forms are
 * registered as modal or modeless windows, and reports as plain functions without a window class.
 */
#include "payables/forms/screens.h"

#include "payables/forms/check_processing.h"
#include "payables/forms/check_writer.h"
#include "payables/forms/entry_form.h"
#include "payables/forms/history_view.h"
#include "payables/forms/manual_menu.h"
#include "payables/forms/payee_form.h"
#include "payables/forms/payee_log.h"
#include "payables/forms/report_runs.h"
#include "shell/screens/payables.h"

namespace talvs::payables {

void registerScreens(ScreenRegistry& registry)
{
    // One class stands behind two identifiers; the extra argument is the opener, by which the form
    // later refuses to add transactions.
    registry.modeless<PayeeForm>(screens::payable, PayeeOpener::Menu);
    registry.modeless<PayeeForm>(screens::payable_from_check_writer, PayeeOpener::CheckWriter);
    registry.modeless<CheckProcessing>(screens::pachecks);
    registry.modeless<CheckWriter>(screens::wcheck);
    // Both identifiers lead to the same form; the payee form opens the second with its current
    // payee.
    registry.modal<EntryForm>(screens::apinppay);
    registry.modal<EntryForm>(screens::apinppay_on);
    registry.modal<JournalView>(screens::gjshow);
    registry.modal<ManualMenu>(screens::apmisc);
    registry.modeless<HistoryView>(screens::ptrans);
    registry.modal<DeductionPayers>(screens::apdedu);
    registry.modeless<PayeeLog>(screens::apcontac);
    registry.function(screens::ap_balance, printBalances);
    registry.function(screens::apage, printAgedAnalysis);
    registry.function(screens::ap_charges_by_ledger, printChargesByLedger);
    registry.function(screens::apexpled, printEveryChargeByLedger);
    registry.function(screens::diffapck_report, printPaymentsAgainstRegister);
    registry.function(screens::ap_voided_checks, printVoidedChecks);
    registry.function(screens::ap_callback, printCallbacks);
    registry.function(screens::ap_check_register, printCheckRegister);
    registry.function(screens::ap_health_contributions, printHealthContributions);
}

} // namespace talvs::payables
