// The banking screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// The summary shows only on asking, and prints from there.
void printTheSummary(Driver& ui, Visitor& visitor)
{
    ui.click("Summary");
    visitor.visit([&] { ui.click("Print the summary"); });
}

const AreaGallery bankingGallery{{
    .screens =
        {
            {"cktrans", "ckprt"},
            {"deparcks", "ckdeposit"},
            {"qreconcile", "qrecdep qreconcile", printTheSummary},
        },
}};

} // namespace
} // namespace talvs
