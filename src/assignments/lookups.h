#pragma once

#include "data/clients.h"
#include "data/job_orders.h"

namespace talvs::assignments {

/// Throws Refusal when the order is not on file.
Joborder requireJobOrder(const Database& db, const std::string& jobno);
/// The client's department that the order is for, if it names one.
std::optional<Arcldept> departmentOf(const Database& db, const Joborder& order);

} // namespace talvs::assignments
