#pragma once

#include "platform/desktop/desktop.h"

namespace talvs {

/// Hands an appointment to the calendar program. Throws "Outlook Not Found!" when there is none.
void showAppointment(const Appointment& appointment);

} // namespace talvs
