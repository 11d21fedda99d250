#pragma once

#include "joborders/listing.h"

// The openings list: the job orders whose status keeps them open.
namespace talvs::matching {

enum class Orders { Open, Closed };

/// The condition that an order is open, or closed, and of one of these job types.
Term ordersOf(Orders which, const std::set<std::string>& jobTypes);

/// Sets every order's `emphave` to the number of its confirmed assignments. Throws InUse, and changes nothing, when an
/// order whose count is out of date is held elsewhere.
void gemphav(const Database& db);

/// The layout `opening` over the open orders of these job types, those of restricted clients included.
Report openingsReport(const Database& db, const std::set<std::string>& jobTypes);

} // namespace talvs::matching
