#pragma once

#include "platform/desktop/desktop.h"

namespace talvs {

class Workstation;

/// An hour at eight in the morning of that day, with a reminder half an hour before. Each line of the body is ended.
Appointment morningAppointment(Date day, std::string subject, const std::vector<std::string>& body,
                               std::string category);
/// "CITY, ST    ZIP", as an appointment's body gives it.
std::string townLine(std::string_view city, std::string_view state, std::string_view zip);

/// Hands the appointment straight to the calendar program. Throws "Outlook Not Found!" when there is none.
void showAppointment(const Appointment& appointment);
/// Opens a window, beside the others, in which the user amends the appointment and hands it to the calendar program.
void outlook_appt(Workstation& station, const Appointment& proposed);

} // namespace talvs
