/*
 * Stores a calendar day as one integer, its serial, and a moment as a count of seconds on the same
 * scale, with 0 as the empty value of both. Construction and arithmetic end in range checks that
 * turn an impossible result into the empty value instead of throwing, so the accessors can convert
 * a nonzero serial without checking it again. Year, month and day are worked out from the serial
 * at each call through std::chrono. Formatting by pattern goes through DateTime, where a bare date
 * counts as its midnight.
 */
#include "platform/core/date.h"

#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>

namespace talvs {
namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
// The serial of January 1, 1970, the day from which std::chrono counts; adding or subtracting it
// moves between the two scales.
constexpr std::int32_t serialOf1970 = 719'163;
constexpr std::int32_t lastSerial = 3'652'059; // December 31, 9999
constexpr std::int64_t secondsPerDay = 86'400;
/// A two-digit year below this one lies in the 2000s, any other in the 1900s.
constexpr int centuryRollover = 50;

constexpr std::array monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Kept in the order of Weekday, whose values index it.
constexpr std::array weekdayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::year_month_day calendar(std::int32_t serial)
{
    return chrono::sys_days(chrono::days(serial - serialOf1970));
}

// Needs a month from 1 to 12; chrono::last settles leap years.
int daysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// Takes 64 bits so that a sum far outside the calendar is tested before it is narrowed to the
// 32-bit serial.
Date dateOrEmpty(std::int64_t serial)
{
    return serial < 1 || serial > lastSerial ? Date() : Date::fromSerial(static_cast<std::int32_t>(serial));
}

/// What a run of one letter stands for in a pattern; nothing when the letter stands for itself.
std::optional<std::string> patternField(DateTime moment, char letter, int count)
{
    const Date date = moment.date();
    switch (letter) {
    case 'y':
        // For 2026, y and yy give 26, while yyy and longer runs give 2026.
        return count > 2 ? zeroFilled(date.year(), 4) : zeroFilled(date.year() % 100, 2);
    case 'M':
        return count > 3 ? date.monthName() : count == 3 ? left(date.monthName(), 3) : zeroFilled(date.month(), count);
    case 'd':
        return count > 3    ? date.weekdayName()
               : count == 3 ? left(date.weekdayName(), 3)
                            : zeroFilled(date.day(), count);
    case 'H':
        return zeroFilled(moment.hour(), count);
    case 'h':
        // Midnight and noon both show as 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
        // 12 + 1 = 1.
        return zeroFilled((moment.hour() + 11) % 12 + 1, count);
    case 'm':
        return zeroFilled(moment.minute(), count);
    case 's':
        return zeroFilled(moment.second(), count);
    default:
        return std::nullopt;
    }
}

} // namespace

Date::Date(int year, int month, int day)
{
    // The month has to be checked before daysInMonth() uses it. Returning early leaves serial_ at
    // 0, so February 30 makes the empty date.
    if (year < 1 || year > lastYear || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return;
    const chrono::sys_days days = chrono::year(year) / month / day;
    serial_ = static_cast<std::int32_t>(days.time_since_epoch().count()) + serialOf1970;
}

std::optional<Date> Date::parse(std::string_view text)
{
    // An untouched date box holds its slashes and nothing else.
    if (text.find_first_not_of(" \t/") == std::string_view::npos)
        return Date();

    auto parts = split(text, contains(text, "/") ? '/' : '-');
    for (auto& part : parts) {
        part = trimmed(part);
        if (!isDigits(part) || part.size() > 4)
            return std::nullopt;
    }
    if (parts.size() != 3)
        return std::nullopt;
    // A leading four-digit part is the year, so 2026, 12, 25 turns into 12, 25, 2026, the order
    // read below. Only the length counts, not the separator, so 2026/12/25 is taken as well.
    if (parts[0].size() == 4)
        std::ranges::rotate(parts, parts.begin() + 1);
    if (parts[2].size() == 3)
        return std::nullopt;

    int year = std::stoi(parts[2]);
    // The number of digits decides, not the value: 49 becomes 2049 and 50 becomes 1950, but 0049
    // stays the year 49.
    if (parts[2].size() <= 2)
        year += year < centuryRollover ? 2000 : 1900;
    const Date date(year, std::stoi(parts[0]), std::stoi(parts[1]));
    return date.empty() ? std::nullopt : std::optional(date);
}

Date Date::fromSerial(std::int32_t serial)
{
    Date date;
    if (serial > 0 && serial <= lastSerial)
        date.serial_ = serial;
    return date;
}

int Date::year() const
{
    return empty() ? 0 : static_cast<int>(calendar(serial_).year());
}

int Date::month() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendar(serial_).month()));
}

int Date::day() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendar(serial_).day()));
}

int Date::quarter() const
{
    // Month 4 gives 6 / 3 = 2 and month 12 gives 14 / 3 = 4; the empty date's month 0 gives 0.
    return (month() + 2) / 3;
}

// The empty date has serial 0 and comes out as Sunday, so a caller to whom that matters must test
// empty() first.
Weekday Date::weekday() const
{
    // The first day of the calendar was a Monday.
    return static_cast<Weekday>(serial_ % 7);
}

std::string Date::monthName() const
{
    return empty() ? "" : monthNames[month() - 1];
}

std::string Date::weekdayName() const
{
    return empty() ? "" : weekdayNames[static_cast<std::size_t>(weekday())];
}

Date Date::plusMonths(int months) const
{
    // Months are counted from year 0, so January of year 1 is 12 and anything lower lies before
    // the calendar. January 31, 2026 plus one month is 24312 + 1 = 24313, which splits into year
    // 2026 and remainder 1, February, where the day is cut to 28.
    const std::int64_t count = std::int64_t{year()} * 12 + month() - 1 + months;
    if (empty() || count < 12 || count / 12 > lastYear)
        return {};
    const int newYear = static_cast<int>(count / 12);
    const int newMonth = static_cast<int>(count % 12) + 1;
    return {newYear, newMonth, std::min(day(), daysInMonth(newYear, newMonth))};
}

Date Date::firstOfMonth() const
{
    // The empty date passes year 0 and month 0, which the constructor turns into the empty date
    // again.
    return {year(), month(), 1};
}

Date Date::lastOfMonth() const
{
    // Emptiness is tested first because daysInMonth() cannot take month 0.
    return empty() ? Date() : Date(year(), month(), daysInMonth(year(), month()));
}

std::string Date::text() const
{
    return empty() ? "" : zeroFilled(month(), 2) + '/' + zeroFilled(day(), 2) + '/' + zeroFilled(year(), 4);
}

std::string Date::text(std::string_view pattern) const
{
    return DateTime(*this).text(pattern);
}

Date& Date::operator+=(int days)
{
    if (!empty())
        *this = dateOrEmpty(std::int64_t{serial_} + days);
    return *this;
}

int operator-(Date later, Date earlier)
{
    return later.empty() || earlier.empty() ? 0 : later.serial_ - earlier.serial_;
}

DateTime::DateTime(Date date, int hour, int minute, int second)
{
    // The time parts are not held to one day: hour 24 gives midnight of the next date, and a
    // negative part moves back.
    if (!date.empty())
        *this = fromSerial(date.serial() * secondsPerDay + (std::int64_t{hour} * 60 + minute) * 60 + second);
}

DateTime DateTime::fromSerial(std::int64_t serial)
{
    DateTime moment;
    // A nonempty serial is therefore at least 86,400, which keeps the remainders in hour(),
    // minute() and second() from going negative.
    if (!dateOrEmpty(serial / secondsPerDay).empty())
        moment.serial_ = serial;
    return moment;
}

Date DateTime::date() const
{
    return dateOrEmpty(serial_ / secondsPerDay);
}

int DateTime::hour() const
{
    return static_cast<int>(serial_ % secondsPerDay / 3600);
}

int DateTime::minute() const
{
    return static_cast<int>(serial_ / 60 % 60);
}

int DateTime::second() const
{
    return static_cast<int>(serial_ % 60);
}

DateTime DateTime::plusSeconds(std::int64_t seconds) const
{
    std::int64_t serial;
    return empty() || __builtin_add_overflow(serial_, seconds, &serial) ? DateTime() : fromSerial(serial);
}

std::string DateTime::text() const
{
    return text("MM/dd/yyyy hh:mm:ss AP");
}

std::string DateTime::text(std::string_view pattern) const
{
    std::string result;
    while (!empty() && !pattern.empty()) {
        // AP has to be tested before the runs, since A and P are not field letters and would be
        // copied as they stand.
        if (pattern.starts_with("AP")) {
            result += hour() < 12 ? "AM" : "PM";
            pattern.remove_prefix(2);
            continue;
        }
        // A run is a stretch of one repeated character, so MM/dd splits into MM, / and dd. The
        // search finds no end for the last run, hence the limit to the pattern's size.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        if (const auto field = patternField(*this, pattern.front(), static_cast<int>(run)))
            result += *field;
        else
            result += pattern.substr(0, run);
        pattern.remove_prefix(run);
    }
    return result;
}

std::int64_t operator-(DateTime later, DateTime earlier)
{
    return later.empty() || earlier.empty() ? 0 : later.serial_ - earlier.serial_;
}

std::ostream& operator<<(std::ostream& out, Date date)
{
    return out << (date.empty() ? "(empty date)" : date.text());
}

std::ostream& operator<<(std::ostream& out, DateTime moment)
{
    return out << (moment.empty() ? "(empty date)" : moment.text());
}

} // namespace talvs
