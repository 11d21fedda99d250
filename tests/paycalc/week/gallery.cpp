// The paycalc screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "sample/week.h"
#include "shell/screens/paycalc.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.person, screens::prdeduct, screens::prdeductb, screens::paydata);
    subjects.about({sample::thisWeek(sample.payDay)}, screens::pay_calculator);
}

const AreaGallery paycalcGallery{{
    .screens =
        {
            {"ben_contr", "ben_contr"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
