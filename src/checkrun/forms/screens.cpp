/*
 * Ties the identifiers by which screens are opened to the forms and functions of the check run.
 * Forms are registered by type, as modal or modeless, while reports and the liabilities posting
 * are functions that receive the workstation. registerScreens() is the entry point and calls
 * registerReports() for the printed lists.
 */
#include "checkrun/forms/screens.h"

#include "checkrun/forms/advance_form.h"
#include "checkrun/forms/append_form.h"
#include "checkrun/forms/check_dialogs.h"
#include "checkrun/forms/pay_cycle_form.h"
#include "checkrun/forms/pay_edit_form.h"
#include "checkrun/forms/pay_history_form.h"
#include "checkrun/forms/pay_ledger_form.h"
#include "checkrun/forms/totals_form.h"
#include "checkrun/liabilities_program.h"
#include "checkrun/tables.h"
#include "shell/dates.h"
#include "shell/registry.h"

namespace talvs::checkrun {

namespace {

void registerReports(ScreenRegistry& registry)
{
    // Makes two registrations out of one body. The inner function captures the flag by value,
    // since it is called after byEmployee has returned.
    const auto byEmployee = [](bool summaryOnly) {
        return [summaryOnly](Workstation& station) {
            station.print(registerByEmployee(station.db(), drange(station)).summaryOnly(summaryOnly));
        };
    };
    registry.function(screens::ckreg, printCheckRegister);
    registry.function(screens::ckregister_by_emp, byEmployee(false));
    registry.function(screens::ckregister_by_emp_summary, byEmployee(true));
    registry.function(screens::webapp,
                      [](Workstation& station) { station.print(onlineApplicants(station.db(), drange(station))); });
    // Prints the whole table; no date range applies here.
    registry.function(screens::voided_paychecks, [](Workstation& station) {
        station.print(Report{"prtrslog", station.db().from(voidchks).all()});
    });
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<PayCycleForm>(screens::vdocheck);
    registry.modeless<CheckDeductionsForm>(screens::ckdedu);
    // ProcessorPage opens this form and then upptd, each with a callback that carries the run on.
    registry.modal<AppendForm>(screens::get_ck);
    registry.modal<PayLedgerForm>(screens::payled);
    registry.modal<TotalsForm>(screens::upptd);
    registry.modeless<PayEditForm>(screens::payedit);
    registry.modeless<AdvanceForm>(screens::advcheck);
    registry.modal<PayHistoryForm>(screens::payview);
    registry.modeless<HistoryListForm>(screens::emppay);
    // Runs without a form. The random source is there for numbering payees that have to be added.
    registry.function(screens::get_ck_program, [](Workstation& station) {
        postPayrollLiabilities(station.db(), station.clock.now(), station.random);
    });
    registerReports(registry);
}

} // namespace talvs::checkrun
