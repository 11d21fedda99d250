/*
 * Defines the job order table and derives an order's status, client number and title from its
 * stored fields.
 */
#include "data/job_orders.h"

#include "platform/core/text.h"

#include <algorithm>

namespace talvs {

const Table<Joborder> joborder{"joborder",
                               {Index{&Joborder::jobno}, Index{&Joborder::custno, &Joborder::jobno},
                                Index{&Joborder::openings, &Joborder::jobno}}};

void settleStatus(Joborder& order)
{
    // Must come first: the flag that decides here is overwritten below from the status.
    if (isBlank(order.jobstatus))
        order.jobstatus = order.openings ? job_status::open : job_status::filled;
    // The text must match exactly; a status outside `jobStatuses` closes the order.
    order.openings = std::ranges::any_of(
        jobStatuses, [&](const JobStatus& status) { return status.isOpen && order.jobstatus == status.text; });
}

std::optional<Joborder> findJobOrder(const Database& db, const std::string& jobno)
{
    return db.find(joborder, &Joborder::jobno, jobno);
}

std::string clientOfJob(std::string_view jobno)
{
    // "1234-0001" gives "1234"; without a dash the whole text is kept.
    return trimmed(jobno.substr(0, jobno.find('-')));
}

std::string jobTitle(const Joborder& order, std::string_view skillText)
{
    return isBlank(order.title) ? trimmed(skillText) : trimmed(order.title);
}

} // namespace talvs
