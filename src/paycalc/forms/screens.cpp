/*
 * Ties the screen keys of this part of the program to the code that opens them. Plain functions,
 * modeless forms and one modal form are registered under their keys, and the tax-code pickers are
 * added from a table in a loop. A screen whose key is not registered here or elsewhere cannot be
 * opened through the registry.
 */
#include "paycalc/forms/screens.h"

#include "data/benefits.h"
#include "paycalc/forms/code_pickers.h"
#include "paycalc/forms/deduction_forms.h"
#include "paycalc/forms/deduction_reports.h"
#include "paycalc/forms/pay_calculator.h"
#include "paycalc/forms/tax_data_form.h"
#include "paycalc/tables.h"
#include "setup/widgets/list_form.h"
#include "shell/registry.h"

namespace talvs::paycalc {

namespace {

// Describes the list as data only; the general ListForm does the work, so no form class is needed.
setup::PlainList contributionSchedule()
{
    return {.caption = "Benefit Contribution Schedule",
            .table = &ben_contr,
            .columns = {column("Compensation Level", &BenContr::id), column("Pay Start", &BenContr::pay_start),
                        column("Pay End", &BenContr::pay_end)},
            .layout = "ben_contr"};
}

void registerTaxCodePickers(ScreenRegistry& registry)
{
    for (const TaxCodePicker& picker : taxCodePickers()) {
        // The function keeps a reference to its picker, not a copy, so the table of pickers must
        // live as long as the registration.
        registry.function(picker.key, [&picker](Workstation& station, const std::string& current) {
            return pickTaxCode(station.db(), picker, current);
        });
    }
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.function(screens::pay_calculator, calculatePay);
    registry.modeless<PayErrorsForm>(screens::vpayerr);
    registry.modeless<DeductionForm>(screens::prdeduct);
    registry.modeless<DeductionGridForm>(screens::prdeductb);
    registry.function(screens::get_dedcode, get_dedcode);
    registry.function(screens::dodedreport, dodedreport);
    registry.modeless<HealthCareForm>(screens::dedtxth);
    registry.modeless<VendorFileForm>(screens::dedvendor);
    registry.modeless<setup::ListForm>(screens::ben_contr, contributionSchedule());
    // Modal, unlike the other forms registered here.
    registry.modal<TaxDataForm>(screens::paydata);
    registerTaxCodePickers(registry);
}

} // namespace talvs::paycalc
