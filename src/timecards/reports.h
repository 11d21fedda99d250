#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

// The worksheet prints leave out a line whose employee or client is not on file.

/// The worksheet with room to write the hours in.
Report blankWorksheet(const Database& db, SortBy sort, Date today);
/// The same straight after a generation, with the day lines of a schedule in their order.
Report generatedWorksheet(const Database& db, SortBy sort, Date today);
/// The worksheet as it has been keyed.
Report timeSheet(const Database& db, SortBy sort, Date today);

/// A timecard for every confirmed assignment that begins by the end of the week after `weekEnding`.
Report newTimecards(const Database& db, Date weekEnding);

/// The posted lines that the next pay calculation will take.
Report qualifyingTransactions(const Database& db, SortBy sort);

/// An employee's regular and overtime lines in one of the two tables.
Report overtimeSummary(const Database& db, const CardTable& cards, const std::string& employee);

} // namespace talvs::timecards
