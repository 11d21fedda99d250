#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace talvs {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar day, or the empty date, which sorts before every other.
/// The empty date stays empty under arithmetic, and its year, month and day are 0.
class Date {
public:
    constexpr Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day);

    /// "12/25/2026", "1/2/26" or "2026-12-25". A blank text is the empty date; anything else gives nothing.
    static std::optional<Date> parse(std::string_view text);
    static Date fromSerial(std::int32_t serial);

    /// Days counted from 1 for January 1 of the year 1; 0 when empty.
    constexpr std::int32_t serial() const { return serial_; }
    constexpr bool empty() const { return serial_ == 0; }
    int year() const;
    int month() const;
    int day() const;
    int quarter() const;
    Weekday weekday() const;
    std::string monthName() const;
    std::string weekdayName() const;

    /// The same day so many months on, or that month's last day.
    Date plusMonths(int months) const;
    Date firstOfMonth() const;
    Date lastOfMonth() const;

    /// "12/25/2026"; "" when empty.
    std::string text() const;
    /// By a pattern of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd and d; "" when empty.
    std::string text(std::string_view pattern) const;

    Date& operator+=(int days);
    Date& operator-=(int days) { return *this += -days; }
    friend Date operator+(Date date, int days) { return date += days; }
    friend Date operator-(Date date, int days) { return date -= days; }
    /// Days between; 0 when either is empty.
    friend int operator-(Date later, Date earlier);
    friend constexpr auto operator<=>(const Date&, const Date&) = default;

private:
    std::int32_t serial_ = 0;
};

/// A wall-clock moment, to the second, with no time zone; empty when its date is.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);

    static DateTime fromSerial(std::int64_t serial);

    /// The date's serial times 86,400, plus the seconds since midnight.
    constexpr std::int64_t serial() const { return serial_; }
    constexpr bool empty() const { return serial_ == 0; }
    Date date() const;
    int hour() const;
    int minute() const;
    int second() const;
    int minuteOfDay() const { return hour() * 60 + minute(); }

    DateTime plusSeconds(std::int64_t seconds) const;
    DateTime plusMinutes(std::int64_t minutes) const { return plusSeconds(minutes * 60); }
    DateTime plusDays(std::int64_t days) const { return plusSeconds(days * 86'400); }

    /// "12/25/2026 01:05:00 PM"; "" when empty.
    std::string text() const;
    /// By a pattern of the date's letters and HH (24 hours), hh, h (12 hours), mm, ss and AP.
    std::string text(std::string_view pattern) const;

    /// Seconds between; 0 when either is empty.
    friend std::int64_t operator-(DateTime later, DateTime earlier);
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t serial_ = 0;
};

/// The days from `first` to `last`, both included.
struct DateRange {
    Date first;
    Date last;

    bool contains(Date date) const { return first <= date && date <= last; }
    bool operator==(const DateRange&) const = default;
};

std::ostream& operator<<(std::ostream& out, Date date);
std::ostream& operator<<(std::ostream& out, DateTime moment);

} // namespace talvs
