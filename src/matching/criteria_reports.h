#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

namespace talvs::matching {

/// An order's search criteria on six layouts: fixed skills, testing skills, custom screens, keywords, optional skills
/// and locations. Criteria that are switched off are printed too, and marked so.
std::vector<Report> criteriaReports(const Database& db, const std::string& jobno);

} // namespace talvs::matching
