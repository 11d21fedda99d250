/*
 * Finds employees whose regular hours exceed their pay period, and selects the lines behind such a
 * figure. Hours are added up over the worksheet and the posted timecards together, since a
 * period's work may be split between them.
 */
#include "timecards/overtime.h"

#include "data/employees.h"
#include "data/pay_frequency.h"

namespace talvs::timecards {
namespace {

constexpr Decimal workWeek = 40;

// Two work weeks give a biweekly limit of 80. Any other frequency has no limit, and excessHours
// then reports nothing however many hours there are.
std::optional<Decimal> hourLimit(const std::string& frequency)
{
    if (frequency == pay_frequency::daily || frequency == pay_frequency::weekly)
        return workWeek;
    if (frequency == pay_frequency::biweekly)
        return workWeek * 2;
    return std::nullopt;
}

} // namespace

std::optional<RegularHours> excessHours(const Database& db, const std::string& employee)
{
    const std::string frequency = findEmployee(db, employee).value_or(Premploy{}).emp_freqny;
    const std::optional<Decimal> limit = hourLimit(frequency);
    if (!limit)
        return std::nullopt;
    const Term regular = col(&TimecardLine::employee) == employee && col(&TimecardLine::transcode) == paycode::regular;
    const RegularHours hours{frequency, db.from(empltrns).where(regular).sum(&TimecardLine::units),
                             db.from(postempt).where(regular).sum(&TimecardLine::units)};
    // Exactly the limit is not excess: for a weekly employee 32 and 8 hours return nothing, while
    // 32 and 9 return the hours.
    return hours.total() > *limit ? std::optional(hours) : std::nullopt;
}

AnyQuery workedLines(const Database& db, const CardTable& cards, const std::string& employee)
{
    const Term code = &TimecardLine::transcode;
    return {db,
            {.table = &cards.table,
             .filter = col(&TimecardLine::employee) == employee && code.in({paycode::regular, paycode::overtime}),
             .order = {descending(code), rowId()}}};
}

} // namespace talvs::timecards
