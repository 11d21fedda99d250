/*
 * Works out which shifts a calendar shows, their times and hours, and the lists and counts drawn
 * from them. CalendarScope::shifts() builds the query on which countShifts(), scheduledHours() and
 * dayList() all rest, so the three agree on what belongs to a calendar. Times travel as minutes
 * after midnight in ShiftTimes, and scheduled() turns them back into moments on a day. Nothing
 * here writes to the database: scheduled() changes only the copy it is given.
 */
#include "assignments/shifts.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "platform/core/text.h"

namespace talvs::assignments {
namespace {

/// The names in another table of the keys that some shifts hold.
template <class R>
std::map<std::string, std::string> namesFor(const Database& db, const Table<R>& table, std::string R::*key,
                                            std::string R::*name, const Query<AssgAppt>& shifts,
                                            std::string AssgAppt::*pointer)
{
    std::map<std::string, std::string> names;
    db.from(table).where(shifts.holds(pointer, key) && !col(key).empty()).only({key, name}).each([&](const R& row) {
        // When two rows share a key, the first name read stays and the later one is ignored.
        names.try_emplace(row.*key, row.*name);
    });
    return names;
}

std::string clientName(const Database& db, const std::string& number)
{
    const std::optional<Arcustmr> client = findClient(db, number);
    return trimmed(client ? client->name : number);
}

} // namespace

ShiftTimes ShiftTimes::of(const AssgAppt& shift)
{
    // The dates are dropped here. A shift from 22:00 to 06:00 becomes 1320 and 360, and minutes()
    // gives (360 - 1320 + 1440) % 1440 = 480.
    return {shift.start_time.minuteOfDay(), shift.end_time.minuteOfDay()};
}

Decimal ShiftTimes::hours(Decimal unpaid) const
{
    // A negative unpaid amount counts as zero, so it cannot lengthen the shift. 480 minutes with
    // 0.5 unpaid give 8 - 0.5 = 7.5 hours.
    return Decimal(minutes()) / minutesPerHour - std::max<Decimal>(unpaid, 0);
}

AssgAppt scheduled(AssgAppt shift, Date day, ShiftTimes times)
{
    shift.schedule = day;
    shift.start_time = DateTime(day).plusMinutes(times.start);
    // The end is counted from the start and not from midnight, so a shift from 22:00 to 06:00 ends
    // on the day after `day`.
    shift.end_time = shift.start_time.plusMinutes(times.minutes());
    return shift;
}

bool isFilled(const AssgAppt& shift)
{
    return !isBlank(shift.mrec_id);
}

std::optional<AssgAppt> findShift(const Database& db, std::int64_t record_id)
{
    return db.find(assg_appt, &AssgAppt::record_id, record_id);
}

Query<AssgAppt> CalendarScope::shifts(const Database& db, DateRange days) const
{
    // The kinds of calendar differ only in the column of the shift that must hold the key.
    const auto column = of == Of::JobOrder ? &AssgAppt::jrec_id
                        : of == Of::Client ? &AssgAppt::arrec_id
                                           : &AssgAppt::mrec_id;
    // A blank employee number would otherwise own every unfilled shift.
    return db.from(assg_appt).where(col(column) == key && !col(column).empty() &&
                                    col(&AssgAppt::schedule).within(days));
}

std::string CalendarScope::caption(const Database& db) const
{
    if (of == Of::Employee)
        return "All Appointments for " + trimmed(employeeName(db, key));
    if (of == Of::Client)
        return clientName(db, key) + " -- " + key;
    // An order that is not on file is replaced by an empty record, so the caption still ends with
    // the key.
    const Joborder order = findJobOrder(db, key).value_or(Joborder{});
    // A blank title keeps its place between the separators.
    return clientName(db, order.custno) + " -- " + trimmed(order.title) + " -- " + key;
}

std::string DayCount::text() const
{
    constexpr int widestGap = 15;
    const std::string first = std::to_string(filled);
    const std::string second = std::to_string(unfilled);
    // Each digit after the first of either count takes two spaces from the gap, down to one space.
    // 3 and 4 stand 15 spaces apart, 12 and 5 stand 13 apart.
    const int moreDigits = length(first) + length(second) - 2;
    return first + std::string(std::max(1, widestGap - 2 * moreDigits), ' ') + second;
}

std::map<Date, DayCount> countShifts(const Database& db, const CalendarScope& scope, Date month)
{
    std::map<Date, DayCount> counts;
    // Only these two columns are fetched, so a lambda that reads another field must add it here.
    scope.shifts(db, {month.firstOfMonth(), month.lastOfMonth()})
        .only({&AssgAppt::schedule, &AssgAppt::mrec_id})
        .each([&](const AssgAppt& shift) {
            DayCount& day = counts[shift.schedule];
            ++(isFilled(shift) ? day.filled : day.unfilled);
        });
    return counts;
}

Decimal scheduledHours(const Database& db, const CalendarScope& scope, DateRange days)
{
    // Minutes are added first, so that thirds of an hour make whole ones.
    std::int64_t minutes = 0;
    Decimal unpaid;
    scope.shifts(db, days).each([&](const AssgAppt& shift) {
        minutes += ShiftTimes::of(shift).minutes();
        unpaid += std::max<Decimal>(shift.unpaid_amt, 0);
    });
    // Three shifts of 20 minutes make 60 minutes and so exactly 1 hour.
    return Decimal(minutes) / minutesPerHour - unpaid;
}

std::vector<std::string> NamedShift::description() const
{
    return {name, trimmed(hr_type) + "@ $" + pay.text(2), "Billed @ $" + bill.text(2),
            unpaid_amt.text(2) + (unpaid_amt == 1 ? " unpaid hour" : " unpaid hours"),
            replaced(trimmed(skill_text), " ", "_")};
}

std::vector<NamedShift> dayList(const Database& db, const CalendarScope& scope, Date day)
{
    const Query<AssgAppt> shifts = scope.shifts(db, {day, day});
    std::vector<NamedShift> list;
    db.reading([&] {
        auto employees = namesFor(db, premploy, &Premploy::emp_number, &Premploy::emp_name, shifts, &AssgAppt::mrec_id);
        auto clients = namesFor(db, arcustmr, &Arcustmr::number, &Arcustmr::name, shifts, &AssgAppt::arrec_id);
        auto skills = namesFor(db, prskill, &Prskill::skill_code, &Prskill::skill_text, shifts, &AssgAppt::skrec_id);
        shifts.each([&](const AssgAppt& shift) {
            // The index operator gives an empty name for a key that its map lacks, which is how a
            // missing record ends up blank.
            list.push_back({shift, employees[shift.mrec_id], clients[shift.arrec_id], skills[shift.skrec_id]});
        });
    });
    // Unfilled shifts have neither name nor number and so come first. The number keeps namesakes
    // apart, and the stable sort leaves one person's shifts in the order in which they were read.
    std::ranges::stable_sort(list, [](const NamedShift& a, const NamedShift& b) {
        return std::tie(a.emp_name, a.mrec_id) < std::tie(b.emp_name, b.mrec_id);
    });
    return list;
}

std::vector<Date> Recurrence::datesFrom(Date first) const
{
    // Both ends count. From a Monday until the next Monday, with Monday and Wednesday chosen, the
    // result is three dates. With no weekday chosen it is empty.
    std::vector<Date> dates = everyDay({first, until});
    std::erase_if(dates, [this](Date day) { return !weekdays.contains(day.weekday()); });
    return dates;
}

std::vector<Date> everyDay(DateRange days)
{
    std::vector<Date> dates;
    for (Date day = days.first; !day.empty() && day <= days.last; day += 1)
        dates.push_back(day);
    return dates;
}

} // namespace talvs::assignments
