#pragma once

#include "data/schema.h"

#include <vector>

namespace talvs {

/// The tables that the applicant purge locks, in the order in which it locks them.
const std::vector<EmployeeKeyed>& purgeTables();

} // namespace talvs
