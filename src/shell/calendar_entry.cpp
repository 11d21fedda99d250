/*
 * Turns a false result of openAppointment() into a Refusal, so callers have no result to test.
 */
#include "shell/calendar_entry.h"

#include "platform/core/error.h"

namespace talvs {

void showAppointment(const Appointment& appointment)
{
    if (!openAppointment(appointment))
        throw Refusal("Outlook Not Found!", "Error");
}

} // namespace talvs
