#pragma once

#include "matching/candidate.h"

#include <unordered_set>

// Reading the people whom an order might get: each table once, and only the columns that the criteria ask about.
namespace talvs::matching {

using EmployeeNumbers = std::unordered_set<std::string>;

/// Who has been contacted recently enough; nothing when the order does not care.
std::optional<EmployeeNumbers> recentlyContacted(const Database& db, const Criteria& criteria);

/// The employees of these statuses who are among `contacted`, each once, in stored order. Those whose availability or
/// zip code already rules them out are not kept. Where a table should have one row for a person and has several, the
/// first counts.
std::vector<Candidate> readPool(const Database& db, const Criteria& criteria, const std::set<std::string>& statusCodes,
                                const std::optional<EmployeeNumbers>& contacted);

} // namespace talvs::matching
