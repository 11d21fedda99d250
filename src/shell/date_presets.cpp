/*
 * Works out the named periods of the date dialog from a single day, today, so that every entry
 * agrees with the others. Shared values come first: the quarters and halves use the same month
 * helper, and the two prior-year entries shift ranges already made for this year.
 */
#include "shell/date_presets.h"

namespace talvs {

std::vector<DatePreset> datePresets(Date today)
{
    const auto months = [year = today.year()](int first, int last) {
        return DateRange{Date(year, first, 1), Date(year, last, 1).lastOfMonth()};
    };
    const Date beginning(1990, 1, 1);
    // Taking off the weekday number lands on the Sunday that began this week: Wednesday, March 14,
    // 2007 gives March 11, and the last full week is then March 4 to 10.
    const Date sunday = today - static_cast<int>(today.weekday());
    const Date endOfLastMonth = today.firstOfMonth() - 1;
    const DateRange year = months(1, 12);
    const DateRange monthToDate{today.firstOfMonth(), today};
    const DateRange yearToDate{year.first, today};

    return {
        {"Week to Date from Sun", {sunday, today}},
        {"Month to Date", monthToDate},
        {"Year to Date", yearToDate},
        {"Last 7 Days", {today - 6, today}},
        {"Last 4 Weeks to Sun", {sunday - 27, sunday}},
        {"Last Full Week", {sunday - 7, sunday - 1}},
        {"Last Full Month", {endOfLastMonth.firstOfMonth(), endOfLastMonth}},
        {"All Dates to Today", {beginning, today}},
        {"All Dates to Yesterday", {beginning, today - 1}},
        {"All Dates from Today", {today, year.last}},
        {"All Dates from Tomorrow", {today + 1, year.last}},
        {"Calendar 1st Qtr", months(1, 3)},
        {"Calendar 2nd Qtr", months(4, 6)},
        {"Calendar 3rd Qtr", months(7, 9)},
        {"Calendar 4th Qtr", months(10, 12)},
        {"Calendar 1st Half", months(1, 6)},
        {"Calendar 2nd Half", months(7, 12)},
        {"Last Year MTD", priorYear(monthToDate)},
        {"Last Year YTD", priorYear(yearToDate)},
    };
}

DateRange priorYear(DateRange dates)
{
    // Each end moves by itself, so the length can change: January 1 to March 1 has 61 days in 2008
    // and 60 in 2007.
    return {dates.first.plusMonths(-12), dates.last.plusMonths(-12)};
}

} // namespace talvs
