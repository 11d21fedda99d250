/*
 * Defines which orders count as open, brings their stored counts of confirmed employees up to date
 * and builds the openings report from the stored orders.
 */
#include "matching/openings.h"

#include "data/assignments.h"

namespace talvs::matching {

Term ordersOf(Orders which, const std::set<std::string>& jobTypes)
{
    return col(&Joborder::openings) == (which == Orders::Open) && col(&Joborder::qtype).in(jobTypes);
}

void gemphav(const Database& db)
{
    // One transaction covers the count and the update, so the new counts are stored together or
    // not at all.
    db.transaction([&] {
        std::unordered_map<std::string, std::int64_t> confirmed;
        db.from(prassign)
            .where(&Prassign::emp_status, status::confirmed)
            .only({&Prassign::jobno})
            .each([&](const Prassign& assignment) { ++confirmed[assignment.jobno]; });

        std::vector<Joborder> outdated;
        db.from(joborder).only({&Joborder::jobno, &Joborder::emphave}).each([&](const Joborder& order) {
            // The subscript yields 0 for an order with no confirmed assignment, so a stored 2 is
            // reset to 0. Orders that are already right are not written.
            if (const std::int64_t count = confirmed[order.jobno]; order.emphave != count)
                outdated.emplace_back(order).emphave = count;
        });
        db.updateAll(joborder, outdated, {&Joborder::emphave});
    });
}

Report openingsReport(const Database& db, const std::set<std::string>& jobTypes)
{
    return Report{"opening", joborders::orderSummaries(db, ordersOf(Orders::Open, jobTypes))};
}

} // namespace talvs::matching
