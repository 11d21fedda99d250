// The assignments screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void scheduleTwice(Driver& ui, Visitor& visitor)
{
    for (int time = 0; time < 2; ++time)
        visitor.visit([&] { ui.click("Express"); });
}

const AreaGallery assignmentsGallery{{
    .screens =
        {
            {"assign", "assgtime assgtime_ma"},
            {"month_view", "calendar conflict_repo", scheduleTwice},
        },
}};

} // namespace
} // namespace talvs
