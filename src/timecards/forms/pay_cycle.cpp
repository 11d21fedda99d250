/*
 * Keeps the pay cycle's week-ending date, check date and next check number in the database of the
 * screen that it serves. fixdate asks for the dates only when they are not both on file, while
 * chooseDates asks each time, starting from the dates it is given.
 */
#include "timecards/forms/pay_cycle.h"

#include "shell/dates.h"
#include "shell/screen.h"

namespace talvs::timecards {
namespace {

constexpr auto weekEndingTitle = "Select Week Ending Date";
constexpr auto checkDateTitle = "Select Check Date";

} // namespace

PayDates PayCycle::dates() const
{
    return {screen_.db().get(ckdate::cc_wkend), screen_.db().get(ckdate::cc_check)};
}

void PayCycle::setWeekEnding(Date date)
{
    screen_.db().set(ckdate::cc_wkend, date);
}

void PayCycle::setCheckDate(Date date)
{
    screen_.db().set(ckdate::cc_check, date);
}

std::string PayCycle::nextCheckNumber() const
{
    return screen_.db().get(ckdate::cc_cknum);
}

void PayCycle::setNextCheckNumber(const std::string& number)
{
    screen_.db().set(ckdate::cc_cknum, number);
}

PayDates PayCycle::chooseDates(const PayDates& start)
{
    const Date weekEnding = datepickf(screen_, start.weekEnding, weekEndingTitle);
    const Date checkDate = datepickf(screen_, start.checkDate, checkDateTitle);
    // Both questions are answered before the transaction begins, so it is not held open while the
    // clerk decides, and the two dates are saved as a pair.
    screen_.db().transaction([&] {
        setWeekEnding(weekEnding);
        setCheckDate(checkDate);
    });
    return {weekEnding, checkDate};
}

PayDates PayCycle::fixdate()
{
    // One blank date is enough to ask for both again.
    if (const PayDates saved = dates(); !saved.weekEnding.empty() && !saved.checkDate.empty())
        return saved;
    const Date weekEnding = datepickf(screen_, screen_.today(), weekEndingTitle);
    // Starts on the week ending just picked, not on today.
    const Date checkDate = datepickf(screen_, weekEnding, checkDateTitle);
    screen_.db().transaction([&] {
        setWeekEnding(weekEnding);
        setCheckDate(checkDate);
        // Freshly set dates also blank the next check number; chooseDates leaves it alone.
        setNextCheckNumber({});
    });
    return {weekEnding, checkDate};
}

} // namespace talvs::timecards
