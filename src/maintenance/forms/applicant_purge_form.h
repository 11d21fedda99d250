#pragma once

#include "shell/screens/maintenance.h"
#include "shell/workstation.h"

namespace talvs::maintenance {

/// The criteria form `purge`: shows the caller's criteria and gives back what the user left, or nothing for Cancel.
std::optional<screens::PurgeCriteria> askPurgeCriteria(Workstation& station, screens::PurgeCriteria criteria);

/// Applicant Purge: `waspaid`, then `purgenew`.
void purgeApplicants(Workstation& station);

} // namespace talvs::maintenance
