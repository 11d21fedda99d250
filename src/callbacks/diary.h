#pragma once

#include "callbacks/tables.h"
#include "platform/printing/report.h"

// The rules of the staff diary: the appointments' times and order, and the two listings.
namespace talvs::callbacks {

namespace diary_text {
inline constexpr auto invalidTime = "Invalid time format";
inline constexpr auto invalidAmPm = "Must be either Blank, A or P";
} // namespace diary_text

/// A typed time as HH:MM from the numbers in characters 1-2 and 4-5, or nothing when the hour is not 1 to 24 or
/// the minutes not 0 to 59. An end time may also be 00:00, which means none.
std::optional<std::string> clockTime(std::string_view typed, bool zeroAllowed);
/// The AP entry in upper case, or nothing when it is not blank, "A" or "P".
std::optional<std::string> amPm(std::string_view typed);

/// Where an appointment comes within its day: blank mark, "1" (hour 12 not marked P), "A", "B" (hour 12 marked P),
/// "P"; each by the start-time text.
std::string sortMark(const Apptstaf& appointment);
/// The diary's order of appointments: by date, then by the sort mark and the start time. As terms, so that a
/// table's cursor keeps it.
Order appointmentOrder();
/// Tasks by the initials in upper case, then by date.
Order taskOrder();

/// The rows of the staffer, or every row when the staffer is blank.
Term ofStaffer(const ColumnRef& initials, std::string_view staffer);

/// The listing of appointments in the range, in the diary's order.
Report appointmentListing(const Database& db, std::string_view staffer, DateRange range);
/// The listing of tasks in the range, done or not.
Report taskListing(const Database& db, std::string_view staffer, bool everyStaffer, DateRange range);

} // namespace talvs::callbacks
