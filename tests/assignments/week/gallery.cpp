// The assignments screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/assignments.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void scheduleTwice(Driver& ui, Visitor& visitor)
{
    for (int time = 0; time < 2; ++time)
        visitor.visit([&] { ui.click("Express"); });
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.person, screens::assignb);
    subjects.about({sample.person.emp_number, sample.person.emp_name, sample.order.jobno}, screens::assign);
    subjects.about({screens::calendar_mode::jobOrder, sample.order.jobno, sample.payDay}, screens::month_view);
}

const AreaGallery assignmentsGallery{{
    .screens =
        {
            {"assign", "assgtime assgtime_ma"},
            {"month_view", "calendar conflict_repo", scheduleTwice},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
