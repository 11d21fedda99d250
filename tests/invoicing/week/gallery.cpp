// The invoicing screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "data/invoices.h"
#include "shell/screens/invoicing.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// The first invoice in progress, and the first of the history.
void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.db.from(arinvrcd).first().value().invcenbr, screens::invedit);
    subjects.about(sample.db.from(arinvbak).first().value().invcenbr, screens::einvedit);
}

const AreaGallery invoicingGallery{{
    .screens =
        {
            {"invoice", "arqual invoice2 invreg invregs"},
            {"staxrpt", "staxrpt"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
