// The directdeposit screens of the gallery: the layouts that a visit to each must print, and what is done in one,
// beyond pressing its buttons, to get the rest.
#include "shell/screens/directdeposit.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.person, screens::dirdep);
    subjects.about({sample.bank}, screens::dirdepb);
}

const AreaGallery directdepositGallery{{
    .screens =
        {
            {"paycard_verify", "cardlist"},
        },
    .notHere =
        {
            "w2upload", // Integrated Solutions > Upload Paycard W2 Data
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
