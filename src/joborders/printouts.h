#pragma once

#include "data/job_orders.h"
#include "platform/printing/report.h"

// The paper of one job order. Each layout also reaches `client`, `department` and `skill`.
namespace talvs::joborders {

/// The layout `JOBORD`: the order itself, with its optional skills as `titles`.
Report orderSheet(const Database& db, const Joborder& order);
/// The layout `joblist`: its candidates, the highest priority first.
Report prinjob(const Database& db, const Joborder& order);
/// The layout `qassgtime`: its assignments of every status and their schedules, in the order of the staffing list.
Report scheduleList(const Database& db, const Joborder& order, bool seesStaff);

} // namespace talvs::joborders
