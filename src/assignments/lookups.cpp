/*
 * Follows a job order's keys to the rows they name: a missing order is refused, a missing
 * department is an empty result.
 */
#include "assignments/lookups.h"

namespace talvs::assignments {

Joborder requireJobOrder(const Database& db, const std::string& jobno)
{
    if (const std::optional<Joborder> order = findJobOrder(db, jobno))
        return *order;
    throw Refusal("Job order " + jobno + " is not on file.", "Alert");
}

std::optional<Arcldept> departmentOf(const Database& db, const Joborder& order)
{
    // A cliid of 0 means that no department is named, so no search is made.
    return order.cliid == 0 ? std::nullopt : db.find(arcldept, &Arcldept::cliid, order.cliid);
}

} // namespace talvs::assignments
