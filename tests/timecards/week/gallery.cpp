// The timecards screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/timecards.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about({sample.person.emp_name, sample.placed.rowId}, screens::etimcard);
}

const AreaGallery timecardsGallery{{
    .screens =
        {
            {"prepayck", "prepay"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
