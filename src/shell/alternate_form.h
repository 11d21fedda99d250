#pragma once

#include "platform/printing/report.h"

namespace talvs {

class Workstation;

/// The printouts that a company may print on a form of its own. A schedule is one assignment's timecard.
enum class FormFamily { Timecard, Schedule, Check, Invoice };

/// Sets the report's layout by the company's options for the family: the standard one, the company's copy, or a file
/// that the user picks. False when the user then declines to print, which a timecard does not offer.
[[nodiscard]] bool chooseForm(const Workstation& station, FormFamily family, Report& report);

} // namespace talvs
