/*
 * Reads and writes the pay cycle's dates and next check number straight in the database, and asks
 * for the dates when they are wanted. askDates leaves the saving to its caller, while ensureDates
 * saves what it asked for.
 */
#include "timecards/widgets/pay_cycle.h"

#include "shell/dates.h"
#include "shell/screen.h"

namespace talvs::timecards {
namespace {

constexpr auto weekEndingTitle = "Select Week Ending Date";
constexpr auto checkDateTitle = "Select Check Date";

} // namespace

PayDates PayCycle::dates() const
{
    return savedPayDates(screen_.db());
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

PayDates PayCycle::askDates(const PayDates& start) const
{
    const Date weekEnding = datepickf(screen_, start.weekEnding, weekEndingTitle);
    return {weekEnding, datepickf(screen_, start.checkDate, checkDateTitle)};
}

PayDates PayCycle::ensureDates()
{
    // One empty date is enough to ask for both.
    if (const PayDates saved = dates(); !saved.weekEnding.empty() && !saved.checkDate.empty())
        return saved;
    const Date weekEnding = datepickf(screen_, screen_.today(), weekEndingTitle);
    const Date checkDate = datepickf(screen_, weekEnding, checkDateTitle);
    // The new dates and the emptied check number are saved together, so new dates never stand
    // beside an earlier cycle's number.
    screen_.db().transaction([&] {
        savePayDates(screen_.db(), {weekEnding, checkDate});
        setNextCheckNumber({});
    });
    return {weekEnding, checkDate};
}

} // namespace talvs::timecards
