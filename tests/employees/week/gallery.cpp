// The employees screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "employees/reports.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void printWholeFile(Driver& ui, Visitor&)
{
    for (const employees::ReportChoice& choice : employees::reportChoices)
        ui.tick(choice.caption);
    ui.click("Print");
}

const AreaGallery employeesGallery{{
    .screens =
        {
            {"getrepor", "emp1a empisk1 empcsk1 empsoft pequery empded1 empasg1 empinv1 empcon1 resume",
             printWholeFile},
            {"imageedit", "image_pages"},
        },
}};

} // namespace
} // namespace talvs
