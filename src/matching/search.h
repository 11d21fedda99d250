#pragma once

#include "platform/core/progress.h"
#include "platform/store/database.h"

// The two ways of finding people for a job order. Each enters those it finds on the order as "AVL" assignments whose
// priority is their score, all of them or none, and says how many. Whoever is on the order already is left as they are.
namespace talvs::matching {

/// The candidate search: everyone of these statuses who meets the order's criteria, the best first.
std::size_t srchstart(const Database& db, const std::string& jobno, const std::set<std::string>& statusCodes,
                      Date today, Progress& progress);

/// The automatic industrial matching: the first 195 available employees who meet the order's screenings, shifts and
/// industrial sections. It does nothing unless an industrial section is in use.
std::size_t doiquery(const Database& db, const std::string& jobno, Date today, Progress& progress);

} // namespace talvs::matching
