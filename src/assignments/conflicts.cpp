/*
 * Compares proposed shifts with those that one employee already has. The constructor reads the
 * employee's name, the booked shifts around the given days and the client names; after that
 * conflict_check works from memory, and book adds what has been given since. The conflicts found
 * gather in one list over the life of the object.
 */
#include "assignments/conflicts.h"

#include "data/clients.h"
#include "data/employees.h"

namespace talvs::assignments {
namespace {

constexpr auto momentPattern = "MM/dd/yyyy hh:mm AP";

} // namespace

ConflictCheck::ConflictCheck(const Database& db, const std::string& emp_number, DateRange days)
{
    // For an unknown or empty number employeeName_ and booked_ stay empty, so each proposal counts
    // as free and book does nothing.
    const std::optional<Pradmin> employee = db.find(pradmin, &Pradmin::emp_number, emp_number);
    if (!employee || emp_number.empty())
        return;
    employeeName_ = employee->emp_name;

    // No shift lasts longer than a day.
    const auto nearby = db.from(assg_appt).where(col(&AssgAppt::schedule).between(days.first - 1, days.last + 1));
    booked_ = nearby.where(&AssgAppt::mrec_id, emp_number).orderBy({&AssgAppt::schedule}).all();
    db.from(arcustmr)
        .where(nearby.holds(&AssgAppt::arrec_id, &Arcustmr::number))
        .only({&Arcustmr::number, &Arcustmr::name})
        .each([this](const Arcustmr& client) { clientNames_.try_emplace(client.number, client.name); });
}

bool ConflictCheck::conflict_check(const AssgAppt& proposed)
{
    const std::size_t listed = conflicts_.size();
    for (const AssgAppt& shift : booked_) {
        // Shifts miss each other only if one ends strictly before the other starts: 8 to 12 and 12
        // to 4 conflict.
        if (proposed.start_time > shift.end_time || proposed.end_time < shift.start_time ||
            !clientNames_.contains(shift.arrec_id))
            continue;
        conflicts_.push_back({.name = clientNames_.at(shift.arrec_id),
                              .emp_name = *employeeName_,
                              .starttime = shift.start_time.text(momentPattern),
                              .endtime = shift.end_time.text(momentPattern),
                              .prassg_id = shift.prassg_id,
                              .mrec_id = shift.mrec_id,
                              .schedule_d = shift.schedule,
                              .mystart = proposed.start_time,
                              .myend = proposed.end_time});
    }
    // The list still holds the conflicts of earlier calls, so only its growth tells about this
    // one.
    return conflicts_.size() == listed;
}

void ConflictCheck::book(const AssgAppt& shift)
{
    if (employeeName_)
        booked_.push_back(shift);
}

} // namespace talvs::assignments
