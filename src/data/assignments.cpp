/*
 * Defines the assignment and shift tables with their listing order, priority and new keys. Both
 * key functions share one helper, which reads the table's largest key and then draws from a
 * counter named after that table. updatePriority() changes only the record in memory, so its
 * caller has to store it.
 */
#include "data/assignments.h"

#include "platform/core/text.h"

#include <algorithm>

namespace talvs {

const Table<Prassign> prassign{"prassign",
                               {Index{&Prassign::record_id}, Index{&Prassign::emp_number},
                                Index{&Prassign::jobno, &Prassign::prinum},
                                Index{&Prassign::number, &Prassign::emp_status}, Index{&Prassign::emp_status}}};
const Table<AssgAppt> assg_appt{"assg_appt",
                                {Index{&AssgAppt::record_id}, Index{&AssgAppt::schedule},
                                 Index{&AssgAppt::mrec_id, &AssgAppt::schedule},
                                 Index{&AssgAppt::jrec_id, &AssgAppt::schedule}}};

namespace {

template <class R>
std::int64_t newRecordId(const Database& db, const Table<R>& table, std::int64_t count)
{
    // A largest key of 1 or less proposes 2; a largest key of 40 proposes 41.
    const std::int64_t largest = std::max<std::int64_t>(1, db.from(table).max(&R::record_id));
    return db.draw(table.name() + ".record_id", largest + 1, count);
}

} // namespace

Order showlist()
{
    return {descending(&Prassign::startdate)};
}

void updatePriority(Prassign& assignment, std::string_view employeeName)
{
    // Padding gives an empty name one character, which front() needs.
    assignment.recnum = ascii(padded(employeeName, 1)).front();
    assignment.prinum = priorityFor(assignment.prinum, assignment.emp_status);
}

std::int64_t newAssignmentId(const Database& db, std::int64_t count)
{
    return newRecordId(db, prassign, count);
}

std::int64_t newShiftId(const Database& db, std::int64_t count)
{
    return newRecordId(db, assg_appt, count);
}

} // namespace talvs
