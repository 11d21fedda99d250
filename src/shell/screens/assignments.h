#pragma once

#include "platform/core/date.h"
#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

struct AssignmentArgs {
    std::string emp_number;
    std::string emp_name;
    std::string jobno;           // the order whose assignment to stand on; blank for the first
    std::int64_t assignment = 0; // or the row id of the very assignment
};
/// An employee's assignments, one at a time.
inline constexpr ScreenKey<AssignmentArgs> assign{"assign"};
/// The same in a list.
inline constexpr ScreenKey<EmployeeRef> assignb{"assignb"};

namespace calendar_mode {
inline constexpr auto jobOrder = "joborder";
inline constexpr auto client = "clients";
inline constexpr auto employee = "oneemployee_alljobs";
} // namespace calendar_mode

struct CalendarArgs {
    std::string mode;
    std::string key; // the job, client or employee number
    Date month;      // any day of the month to show first
};
/// The month calendar.
inline constexpr ScreenKey<CalendarArgs> month_view{"month_view"};

} // namespace talvs::screens
