// The receivables screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/receivables.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about({sample.firm.number, sample.firm.name}, screens::ctrans, screens::arcollect);
}

const AreaGallery receivablesGallery{{
    .screens =
        {
            {"araged", "araged3"},
            {"arcollect",
             "arcollect collections_letter_1 collections_letter_2 collections_letter_3 collections_letter_4"},
            {"arpaywho", "parpay"},
            {"arsum", "arsum"},
            {"clients_with_credit", "list_clients_with_credit"},
            {"clienttop10", "clienttop10"},
            {"ctrans", "arprt"},
            {"overcred", "overcred"},
            {"statemen", "state2"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
