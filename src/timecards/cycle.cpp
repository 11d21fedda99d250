/*
 * Works out the dates and the batch number of a pay cycle from today's date, and stores a set of
 * them in the workstation's home database as posting defaults.
 */
#include "timecards/cycle.h"

namespace talvs::timecards {
namespace {

constexpr int daysInWeek = 7;

Date sundayOnOrBefore(Date day)
{
    // Counts Sunday as 0: a Wednesday, 3, goes back three days, and a Sunday stays where it is.
    return day - static_cast<int>(day.weekday());
}

} // namespace

Date proposedWeekEnding(Date today)
{
    switch (today.weekday()) {
    case Weekday::Saturday:
        return today;
    case Weekday::Sunday:
        // sundayOnOrBefore would give today itself here, so a whole week is taken off to reach the
        // Sunday before.
        return today - daysInWeek;
    default:
        return sundayOnOrBefore(today);
    }
}

std::string batchNumber(Date today)
{
    return today.text("yy") + std::to_string(today.month());
}

void savePostingDefaults(const Database& home, Date today)
{
    // One transaction, so the defaults change together or not at all.
    home.transaction([&] {
        home.set(vesplund::mm_batdate, today);
        home.set(vesplund::mm_wendate, sundayOnOrBefore(today));
        home.set(vesplund::mm_fdate, today);
        home.set(vesplund::mm_tdate, sundayOnOrBefore(today));
        home.set(vesplund::mm_date, home.get(vesplund::mm_date));
        home.set(vesplund::mm_bnumber, batchNumber(today));
    });
}

} // namespace talvs::timecards
