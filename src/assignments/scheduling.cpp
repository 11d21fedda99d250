/*
 * Creates, fills, moves and removes the dated shifts of job orders. The writing functions work in
 * one transaction each and read the stored shifts again inside it; where these no longer fit what
 * the caller was shown, most throw Stale and nothing is written. Filling goes through a
 * ConflictCheck first, then puts the employee and the key of an assignment on the shift, making
 * that assignment if there is none. Shifts that conflict are left out and reported in the returned
 * Conflicts, not thrown.
 */
#include "assignments/scheduling.h"

#include "assignments/lifecycle.h"
#include "assignments/lookups.h"
#include "data/employees.h"
#include "platform/core/text.h"

namespace talvs::assignments {
namespace {

// In minutes from midnight: 480 to 1020, which is 8:00 to 17:00.
constexpr ShiftTimes officeHours{8 * minutesPerHour, 17 * minutesPerHour};

// The dates may come in any order: 10, 3 and 5 March give 3 to 10 March. The range can therefore
// take in days that are not in the list.
DateRange spanOf(const std::vector<Date>& dates)
{
    return dates.empty() ? DateRange{} : DateRange{std::ranges::min(dates), std::ranges::max(dates)};
}

Stale changedElsewhere(Date day, const std::string& outcome = "Nothing was written.")
{
    return Stale("The appointments of " + day.text() + " have been changed by someone else. " + outcome, "Alert");
}

// Reads the whole span in one query, including days between the dates; callers look up just their
// own dates in the result.
auto unfilledByDay(const Database& db, const std::string& jobno, const std::vector<Date>& dates)
{
    return CalendarScope{CalendarScope::Of::JobOrder, jobno}
        .shifts(db, spanOf(dates))
        .where(col(&AssgAppt::mrec_id).empty())
        .groupedBy(&AssgAppt::schedule);
}

/// The key of the employee's assignment on the order, which is made if need be.
std::int64_t storedAssignment(const Database& db, const std::string& jobno, const std::string& emp_number)
{
    // A rowId of 0 marks an assignment that assignmentFor() has made up and not stored.
    const Prassign assignment = assignmentFor(db, jobno, emp_number);
    return (assignment.rowId == 0 ? addAssignment(db, assignment) : assignment).record_id;
}

// A filled shift names both the employee and the assignment, whose key is kept as text.
void putOn(AssgAppt& shift, const std::string& emp_number, std::int64_t assignment)
{
    shift.mrec_id = emp_number;
    shift.prassg_id = std::to_string(assignment);
}

/// Puts the employee on shifts of one order, in memory, and confirms the assignment unless there are none.
void staff(const Database& db, std::vector<AssgAppt>& shifts, const std::string& emp_number)
{
    // Keeps an employee whose shifts all conflicted from getting an assignment with no work on it,
    // and front() below from an empty list.
    if (shifts.empty())
        return;
    // The first shift speaks for all of them, so they must belong to the same order.
    const std::int64_t assignment = storedAssignment(db, shifts.front().jrec_id, emp_number);
    db.from(prassign)
        .where(&Prassign::record_id, assignment)
        .where(col(&Prassign::emp_status) != status::confirmed)
        .update({{&Prassign::emp_status, status::confirmed}});
    for (AssgAppt& shift : shifts)
        putOn(shift, emp_number, assignment);
}

void insertUnderNewKeys(const Database& db, std::vector<AssgAppt>& shifts)
{
    if (shifts.empty())
        return;
    // One call obtains keys for the whole batch, which are then counted up: three shifts from key
    // 500 get 500, 501 and 502.
    for (std::int64_t key = newShiftId(db, std::ssize(shifts)); AssgAppt & shift : shifts)
        shift.record_id = key++;
    db.insertAll(assg_appt, shifts);
}

// The employee must match at any reach, and an unfilled choice matches only unfilled shifts.
// Reach::All ignores the times, Reach::Once also wants the very same record, and any other reach
// takes shifts with the same times.
bool isMeant(const AssgAppt& shift, const AssgAppt& chosen, Reach reach)
{
    return shift.mrec_id == chosen.mrec_id &&
           (reach == Reach::All || ShiftTimes::of(shift) == ShiftTimes::of(chosen)) &&
           (reach != Reach::Once || shift.record_id == chosen.record_id);
}

// Shifts that are not deleted stay on the order with employee and assignment blanked, so
// unfilledByDay() finds them again.
void carryOut(const Database& db, Fate fate, std::vector<AssgAppt> shifts)
{
    if (fate == Fate::Deleted)
        return db.removeAll(assg_appt, shifts);
    for (AssgAppt& shift : shifts)
        shift.mrec_id = shift.prassg_id = "";
    db.updateAll(assg_appt, shifts, {&AssgAppt::mrec_id, &AssgAppt::prassg_id});
}

} // namespace

// An assignment on file is returned whatever its status. Otherwise the result is an unstored one
// on the order's terms, with Refusal thrown when the order is not on file.
Prassign assignmentFor(const Database& db, const std::string& jobno, const std::string& emp_number)
{
    const auto own = db.from(prassign).where(&Prassign::emp_number, emp_number).where(&Prassign::jobno, jobno);
    if (const std::optional<Prassign> assignment = own.first())
        return *assignment;
    return assignmentOn(requireJobOrder(db, jobno), emp_number, status::confirmed);
}

// No employee is set, so the shift starts out unfilled.
AssgAppt usualShift(const Prassign& terms, Date day)
{
    return scheduled({.jrec_id = terms.jobno,
                      .arrec_id = terms.number,
                      .skrec_id = terms.skillcode,
                      .pay = terms.pay,
                      .bill = terms.bill},
                     day, officeHours);
}

// Five dates with perDay 3 make 15 shifts. The pattern gives the times and terms, and its own date
// is replaced.
void createShifts(const Database& db, const AssgAppt& pattern, const std::vector<Date>& dates, int perDay)
{
    std::vector<AssgAppt> shifts;
    for (const Date day : dates)
        shifts.insert(shifts.end(), perDay, scheduled(pattern, day, ShiftTimes::of(pattern)));
    db.transaction([&] { insertUnderNewKeys(db, shifts); });
}

Conflicts expressShifts(const Database& db, const AssgAppt& pattern, const std::vector<Date>& dates,
                        const std::string& emp_number)
{
    Conflicts conflicts;
    db.transaction([&] {
        // An employee without a name on file gets no shifts, and the result is then an empty
        // Conflicts.
        if (isBlank(employeeName(db, emp_number)))
            return;
        ConflictCheck check(db, emp_number, spanOf(dates));
        std::vector<AssgAppt> shifts;
        for (const Date day : dates) {
            if (const AssgAppt shift = scheduled(pattern, day, ShiftTimes::of(pattern)); check.conflict_check(shift))
                shifts.push_back(shift);
        }
        // Must come before the insert, because it sets the employee and assignment in memory and
        // the insert is what stores them.
        staff(db, shifts, emp_number);
        insertUnderNewKeys(db, shifts);
        conflicts = check.conflicts();
    });
    return conflicts;
}

// Only looks and writes nothing. The dates are tested in the order given, and the first obstacle
// found is returned.
FillObstacle obstacleToFilling(const Database& db, const std::string& jobno, const std::vector<Date>& dates,
                               int employees)
{
    auto unfilled = unfilledByDay(db, jobno, dates);
    for (const Date day : dates) {
        const std::vector<AssgAppt>& shifts = unfilled[day];
        if (std::ssize(shifts) < employees)
            return FillObstacle::TooFewShifts;
        // Comparing neighbours is enough to find any difference: with 8-17, 8-17 and 9-17 the
        // second pair gives it away. All of the day's unfilled shifts count, even when there are
        // more than employees to place.
        if (std::ranges::adjacent_find(shifts, std::not_equal_to(), ShiftTimes::of) != shifts.end())
            return FillObstacle::DifferentTimes;
    }
    return FillObstacle::None;
}

Conflicts fillShifts(const Database& db, const std::string& jobno, const std::vector<Date>& dates,
                     const std::string& emp_number)
{
    Conflicts conflicts;
    db.transaction([&] {
        // Read again inside the transaction, since shifts may have been filled after
        // obstacleToFilling() looked.
        auto unfilled = unfilledByDay(db, jobno, dates);
        ConflictCheck check(db, emp_number, spanOf(dates));
        std::vector<AssgAppt> shifts;
        for (const Date day : dates) {
            // One day without an open shift gives up all of the employee's days, including those
            // already accepted in this loop.
            if (unfilled[day].empty())
                throw changedElsewhere(day, trimmed(employeeName(db, emp_number)) + " has not been scheduled.");
            if (AssgAppt& shift = unfilled[day].front(); check.conflict_check(shift)) {
                shift.mrec_id = emp_number;
                // Tells the check about the shift just taken, so that the following days are
                // tested against it too. The employee is set beforehand, so the booked copy
                // carries it.
                check.book(shifts.emplace_back(shift));
            }
        }
        staff(db, shifts, emp_number);
        // staff() has put the assignment's key on the shifts by now; these two columns are all
        // that filling changes.
        db.updateAll(assg_appt, shifts, {&AssgAppt::mrec_id, &AssgAppt::prassg_id});
        conflicts = check.conflicts();
    });
    return conflicts;
}

Conflicts fillShift(const Database& db, std::int64_t shiftId, const std::string& emp_number, std::int64_t assignment)
{
    Conflicts conflicts;
    db.transaction([&] {
        std::optional<AssgAppt> shift = findShift(db, shiftId);
        // The shift may have gone or been taken since it was shown, and a filled one must not be
        // given to a second employee.
        if (!shift || isFilled(*shift))
            throw Stale("Someone else has filled or deleted this appointment.", "Alert");
        ConflictCheck check(db, emp_number, {shift->schedule, shift->schedule});
        if (check.conflict_check(*shift)) {
            // An assignment of 0 means that none was chosen. That, or a key no longer on file,
            // falls back to the employee's assignment on the shift's order.
            const bool onFile = assignment != 0 && db.from(prassign).where(&Prassign::record_id, assignment).exists();
            putOn(*shift, emp_number, onFile ? assignment : storedAssignment(db, shift->jrec_id, emp_number));
            db.update(assg_appt, *shift, {&AssgAppt::mrec_id, &AssgAppt::prassg_id});
        }
        conflicts = check.conflicts();
    });
    return conflicts;
}

void retimeShift(const Database& db, const AssgAppt& shown, ShiftTimes times)
{
    db.transaction([&] {
        const std::optional<AssgAppt> stored = findShift(db, shown.record_id);
        // The assignment keys are compared as numbers, not as text. A shift that has changed hands
        // since it was shown is not moved.
        if (!stored || val(stored->prassg_id) != val(shown.prassg_id))
            throw changedElsewhere(shown.schedule);
        // Starts from the stored row and its own day, so nothing but the two times comes from the
        // caller.
        AssgAppt moved = scheduled(*stored, stored->schedule, times);
        db.update(assg_appt, moved, {&AssgAppt::start_time, &AssgAppt::end_time});
    });
}

void removeShift(const Database& db, const AssgAppt& shown, Fate fate)
{
    db.transaction([&] {
        const std::optional<AssgAppt> stored = findShift(db, shown.record_id);
        // A shift that is already gone needs no removing, so this is not an error.
        if (!stored)
            return;
        // Someone else may have been put on the shift since it was shown, and must not be taken
        // off unseen.
        if (stored->mrec_id != shown.mrec_id)
            throw changedElsewhere(shown.schedule);
        carryOut(db, fate, {*stored});
    });
}

void removeShifts(const Database& db, const CalendarScope& scope, Date day, const Removal& removal)
{
    db.transaction([&] {
        // Reach::Once looks at the one day; the other reaches run from that day to removal.until.
        std::vector<AssgAppt> going = scope.shifts(db, {day, removal.reach == Reach::Once ? day : removal.until}).all();
        // Drops the shifts that match none of the chosen ones, so what remains is what goes. With
        // nothing chosen, nothing is removed.
        std::erase_if(going, [&](const AssgAppt& shift) {
            return std::ranges::none_of(removal.shifts,
                                        [&](const AssgAppt& chosen) { return isMeant(shift, chosen, removal.reach); });
        });
        carryOut(db, removal.fate, std::move(going));
    });
}

} // namespace talvs::assignments
