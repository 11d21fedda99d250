// The callbacks screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// Books an appointment and a task for the day, and prints the day's appointments and the tasks.
void bookTheDay(Driver& ui, Visitor& visitor)
{
    ui.click("Add");
    ui.answer("OK");
    GridDriver appointments = ui.grid("Appointment list");
    appointments.type(0, "Start", "1030");
    appointments.type(0, "AP", "A");
    appointments.type(0, "End", "1130");
    appointments.type(0, "Comment", "Interview at the plant");
    ui.click(Called("Add", 2));
    ui.answer("OK");
    ui.grid("Task list").type(0, "Comment", "Call the new clients");
    ui.picture("showappt");
    visitor.visit([&] { ui.rightClick("Print"); });
    visitor.visit([&] { ui.click(Called("Print", 2)); });
    ui.page("Callback Calendar");
    ui.picture("showappt callbacks");
}

const AreaGallery callbacksGallery{{
    .screens =
        {
            {"showappt", "apptstaf taskstaf", bookTheDay},
        },
}};

} // namespace
} // namespace talvs
