/*
 * Turns an employee and a taken order into an assignment row and, for orders on the calendar, into
 * shift rows as well. Each stored assignment passes through add(), which numbers it, and confirm()
 * hands the numbered copy on to schedule(). Rows gather in two batches, so finish() has to be
 * called once the last assignment is made.
 */
#include "sample/placements.h"

#include "assignments/lifecycle.h"
#include "assignments/scheduling.h"
#include "data/statuses.h"
#include "data/timecards.h"

namespace talvs::sample {

using assignments::assignmentOn;

// Nobody else draws keys meanwhile, and the next draw starts above the highest one stored.
Placements::Placements(Founding& founding)
    : founding_(founding),
      assignments_(founding.db, prassign),
      shifts_(founding.db, assg_appt),
      nextAssignmentId_(newAssignmentId(founding.db)),
      nextShiftId_(newShiftId(founding.db))
{
}

void Placements::confirm(const Premploy& employee, const TakenOrder& job)
{
    Prassign assignment = assignmentOn(job.order, employee.emp_number, status::confirmed);
    assignment.esthrs = job.order.esthrs;
    // The draws stand last in the condition, so staff and heavy loads use none up. A draw of 3
    // weeks starts the assignment 21 days after the books opened.
    if (founding_.size.load == Load::Usual && !isStaff(employee) && founding_.invent.chance(20))
        assignment.startdate = founding_.booksOpened + 7 * founding_.invent.between(0, founding_.size.weeks);
    // Keep the returned copy: only it has the record number that the shifts refer to.
    assignment = add(assignment, employee);

    if (!job.onCalendar)
        return;
    schedule(assignment);
    // The insert succeeds only for an order number not seen before, so an order with several
    // employees still gets one set of unfilled shifts. That assignment is never stored and has no
    // employee.
    if (scheduledOrders_.insert(job.order.jobno).second)
        schedule(assignmentOn(job.order, "", status::confirmed));
}

void Placements::recordFinished(const Premploy& employee, const TakenOrder& job)
{
    add(assignmentOn(job.order, employee.emp_number, status::finished), employee);
}

void Placements::propose(const Premploy& employee, const TakenOrder& job)
{
    constexpr const char* answers[] = {status::available, status::leftMessage, status::interested};
    add(assignmentOn(job.order, employee.emp_number, founding_.invent.oneOf(answers)), employee);
}

void Placements::finish()
{
    writeAll(assignments_, shifts_);
}

Prassign Placements::add(Prassign assignment, const Premploy& employee)
{
    assignment.record_id = nextAssignmentId_++;
    updatePriority(assignment, employee.emp_name);
    assignments_.add(assignment);
    return assignment;
}

void Placements::schedule(const Prassign& assignment)
{
    using enum Weekday;
    constexpr int daysAround = 21;
    const bool filled = !assignment.emp_number.empty();
    const Date today = founding_.today;
    const assignments::Recurrence weekdays{{Monday, Tuesday, Wednesday, Thursday, Friday}, today + daysAround};
    // A filled assignment that began 60 days ago gets shifts from 21 days ago, one that began 10
    // days ago from its start date. Unfilled shifts begin today.
    for (const Date day : weekdays.datesFrom(filled ? std::max(assignment.startdate, today - daysAround) : today)) {
        AssgAppt shift = assignments::usualShift(assignment, day);
        shift.record_id = nextShiftId_++;
        shift.mrec_id = assignment.emp_number;
        shift.prassg_id = filled ? std::to_string(assignment.record_id) : "";
        shift.hr_type = paycode::regular;
        shift.unpaid_amt = 1;
        shifts_.add(std::move(shift));
    }
}

} // namespace talvs::sample
