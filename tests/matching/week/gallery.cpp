// The matching screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/matching.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// Gives the order a testing skill, a keyword, an optional skill and a location, and prints the criteria.
void fillEveryList(Driver& ui, Visitor&)
{
    const auto addFirst = [&ui](const Called& button) {
        ui.click(button);
        ui.grid().doubleClick(0);
    };
    ui.page("Clerical");
    ui.tick("Include in Search");
    addFirst("Add");
    ui.page("Resume");
    ui.tick("Keyword 1 used");
    ui.type("Keyword 1", "forklift");
    ui.tick("Use");
    ui.page("Misc");
    addFirst(Called("Add", 1));
    addFirst(Called("Add", 2));
    ui.page("Industrial");
    ui.click("Print");
    ui.click("Screen");
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about({sample.order.jobno, sample.firm.name, sample.order.title}, screens::vjobsearch);
}

const AreaGallery matchingGallery{{
    .screens =
        {
            {"vjobsearch", "jobisk1 jobsoft jobquery jobresum jobopt jobcity", fillEveryList},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
