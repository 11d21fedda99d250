#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

namespace talvs::receivables {

/// A client in the list of the statement printer.
struct Custbal : Record {
    RECORD(Custbal);
    COLUMN(name, Text<40>);
    COLUMN(number, Text<10>);
};
/// The clients that have any row in the ledger, by name.
std::vector<Custbal> custbal(const Database& db);

struct StatementDates {
    Date statement; // `m_rundate`
    Date cutOff;    // `m_cutoff`
};

/// Statements of the rows that are not settled and were posted by the cut-off: of one client, or of all who take them.
Report state2(const Database& db, StatementDates dates, const std::optional<std::string>& client = {});

} // namespace talvs::receivables
