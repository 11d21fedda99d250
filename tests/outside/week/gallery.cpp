// The outside screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/outside.h"
#include "support/call_service_product.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.order.jobno, screens::jobboard);
}

const AreaGallery outsideGallery{{
    .screens =
        {
            // The calling product's database, which the screen opens connected to.
            {"callservice", "", {}, [] { return std::make_shared<CallServiceProduct>(); }},
            {"callsreport", "scapplcant"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
