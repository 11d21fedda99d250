/*
 * Ties the maintenance screens' keys to the classes and functions behind them, so that other code
 * can open them by key. Each entry also settles whether the screen is modal, modeless or a plain
 * function call.
 */
#include "maintenance/forms/screens.h"

#include "maintenance/forms/applicant_purge_form.h"
#include "maintenance/forms/cross_check_form.h"
#include "maintenance/forms/employee_number_form.h"
#include "maintenance/forms/grid_editor.h"
#include "maintenance/forms/layout_adjuster_form.h"
#include "maintenance/forms/pack_data_form.h"
#include "maintenance/forms/repair_form.h"
#include "maintenance/forms/run_program_form.h"
#include "maintenance/forms/transaction_editors.h"
#include "maintenance/forms/work_files_form.h"
#include "shell/registry.h"
#include "shell/screens/maintenance.h"

namespace talvs::maintenance {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<PackDataForm>(screens::vpackdat);
    registry.modeless<RepairForm>(screens::repair);
    registry.modal<LayoutAdjusterForm>(screens::report_adj);
    registry.modal<WorkFilesForm>(screens::deletemp);
    registry.modeless<RunProgramForm>(screens::runprog);
    // Values after the key are fixed here as constructor arguments, which lets one class serve
    // several keys: GridEditor appears as a modal and as a modeless screen.
    registry.modal<GridEditor>(screens::puscreen, GridEditor::Variant::Modal);
    registry.modeless<GridEditor>(screens::vdscreen, GridEditor::Variant::Modeless);
    registry.function(screens::chgssn, changeEmployeeNumber);
    registry.function(screens::purge, askPurgeCriteria);
    registry.function(screens::purgenew, purgeApplicants);
    registry.modeless<TransactionMenu>(screens::voidit);
    registry.modeless<CrossCheckForm>(screens::diffapck, Listed::Payables);
    registry.modeless<CrossCheckForm>(screens::diffckap, Listed::Bank);
    // Nothing is fixed for these two keys. The opener passes the argument, and its type picks the
    // constructor: TimelistArgs for time cards, a bool for deductions.
    registry.modeless<TransactionEditor>(screens::timelist);
    registry.modeless<TransactionEditor>(screens::dedulist);
    registry.modeless<TransactionEditor>(screens::banklist, TransactionEditor::Member::Bank);
    registry.modeless<TransactionEditor>(screens::apaclist, TransactionEditor::Member::Payables);
    registry.modeless<TransactionEditor>(screens::araclist, TransactionEditor::Member::Receivables);
}

} // namespace talvs::maintenance
