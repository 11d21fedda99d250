// The clients screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/clients.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    const Arcustmr& firm = sample.firm;
    subjects.about("AN", screens::brwcli);
    subjects.about({firm.number}, screens::clientad);
    subjects.about({firm.number, firm.name}, screens::arcontac, screens::clidept);
    subjects.about(firm.number, screens::aradskl, screens::dirc);
    subjects.about({firm.number, sample.year, {"CON", "FIN"}}, screens::cliemp);
}

const AreaGallery clientsGallery{{
    .screens =
        {
            {"arcontac", "arcon1"},
            {"clidept", "arcldept"},
            {"cliemp", "cli_emp"},
            {"clientad", "client1"},
            {"dirc", "clidirc"},
            {"srchcli", "srchcli revsearch"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
