// The banking screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "data/banking.h"
#include "shell/screens/banking.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// The summary shows only on asking, and prints from there.
void printTheSummary(Driver& ui, Visitor& visitor)
{
    ui.click("Summary");
    visitor.visit([&] { ui.click("Print the summary"); });
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.bank, screens::cktrans, screens::bkmisc);
    subjects.about({sample.bank, sample.payDay}, screens::deparcks);
    subjects.about({sample.bank, sample.payDay, bankBalance(sample.db, sample.bank)}, screens::qreconcile);
}

const AreaGallery bankingGallery{{
    .screens =
        {
            {"cktrans", "ckprt"},
            {"deparcks", "ckdeposit"},
            {"qreconcile", "qrecdep qreconcile", printTheSummary},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
