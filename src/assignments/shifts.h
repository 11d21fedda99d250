#pragma once

#include "data/assignments.h"

// The shifts of the scheduling calendar, which its screens call appointments: their times, and what a calendar shows.
namespace talvs::assignments {

inline constexpr int minutesPerHour = 60;
inline constexpr int minutesPerDay = 24 * minutesPerHour;

/// When a shift starts and ends, in minutes after midnight. An end before the start lies on the next day.
struct ShiftTimes {
    int start = 0;
    int end = 0;

    static ShiftTimes of(const AssgAppt& shift);
    int minutes() const { return (end - start + minutesPerDay) % minutesPerDay; }
    /// The clock hours, less the unpaid ones if there are any.
    Decimal hours(Decimal unpaid = 0) const;
    bool operator==(const ShiftTimes&) const = default;
};

/// The shift on another day, or at other times.
AssgAppt scheduled(AssgAppt shift, Date day, ShiftTimes times);
bool isFilled(const AssgAppt& shift);
std::optional<AssgAppt> findShift(const Database& db, std::int64_t record_id);

/// Whose shifts a calendar shows.
struct CalendarScope {
    enum class Of { JobOrder, Client, Employee };

    Of of = Of::JobOrder;
    std::string key; // the job, client or employee number

    Query<AssgAppt> shifts(const Database& db, DateRange days) const;
    /// What the calendar is called.
    std::string caption(const Database& db) const;
};

struct DayCount {
    int filled = 0;
    int unfilled = 0;

    /// The two counts, kept about as far apart however many digits they have.
    std::string text() const;
};
/// The days of a month that have shifts. A shift counts on the day on which it starts.
std::map<Date, DayCount> countShifts(const Database& db, const CalendarScope& scope, Date month);
Decimal scheduledHours(const Database& db, const CalendarScope& scope, DateRange days);

/// A shift with the names of what it points at; a name is blank when its record is missing.
struct NamedShift : AssgAppt {
    DERIVED_RECORD(NamedShift, AssgAppt);
    COLUMN(emp_name, Text<26>);
    COLUMN(name, Text<40>); // the client
    COLUMN(skill_text, Text<40>);

    /// Client, pay, billing, unpaid time and skill, a line each.
    std::vector<std::string> description() const;
};
/// The shifts of one day by employee name, the unfilled ones first.
std::vector<NamedShift> dayList(const Database& db, const CalendarScope& scope, Date day);

/// A weekly pattern of days.
struct Recurrence {
    std::set<Weekday> weekdays;
    Date until;

    /// Its days from `first` on, in order.
    std::vector<Date> datesFrom(Date first) const;
};
/// None when the range is empty or backwards.
std::vector<Date> everyDay(DateRange days);

} // namespace talvs::assignments
