// The payables screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/payables.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// The queued AP checks, numbered from a first number as the clerk types it.
void printApChecks(Driver& ui, Visitor& visitor)
{
    ui.type("CHECK NUMBER", "7001");
    visitor.visit([&] { ui.click("Print Checks"); });
}

void noteAndPrint(Driver& ui, Visitor&)
{
    ui.click("Add Comment");
    ui.keys("Asked for the March statement");
    ui.click("Print");
    ui.click("Screen");
    ui.click("OK");
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.payee, screens::ptrans, screens::apcontac, screens::apinppay_on);
    subjects.about(sample.payee.number, screens::payable, screens::payable_from_check_writer, screens::apdedu,
                   screens::apmisc);
}

const AreaGallery payablesGallery{{
    .screens =
        {
            {"ap_balance", "openap"},
            {"ap_callback", "callbackap"},
            {"ap_charges_by_ledger", "apexpled"},
            {"ap_check_register", "apcheckreg"},
            {"ap_health_contributions", "er_health"},
            {"ap_voided_checks", "aptrslog"},
            {"apage", "apage"},
            {"apcontac", "apcon1", noteAndPrint},
            {"ptrans", "apprt"},
            {"pachecks", "pacheck pckreg apalist", printApChecks},
            {"wcheck", "palist"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
