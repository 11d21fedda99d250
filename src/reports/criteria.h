#pragma once

#include "platform/store/term.h"

#include <set>
#include <string>

// The terms in which the reports' criteria narrow their rows, written once for every report.
namespace talvs::reports {

/// Status codes or job types, tested by membership. A set of job types from the type dialog always holds the blank
/// type, so a row without a type passes.
using CodeSet = std::set<std::string>;

/// Which of a report's variants: its first sort key.
enum class Side {
    Client,   // by client, or by client type
    Staffer,  // by the staffer who took the order
    Employee, // by employee
};

/// The row's job type is one of the chosen.
Term ofTypes(const Term& qtype, const CodeSet& types);
/// The row's status is one of the chosen; none chosen passes no row.
Term ofStatuses(const Term& status, const CodeSet& statuses);
/// The trimmed client number equals the trimmed `client`; a blank `client` passes every row.
Term ofClient(const Term& number, std::string_view client);
/// The same, except that a shorter typed number passes every client number that begins with it.
Term ofClientPrefix(const Term& number, std::string_view client);

/// The criteria of the confirmation reports: the job types and the days on which the rows start.
struct ConfirmationCriteria {
    CodeSet types;
    DateRange dates;
};

/// The criteria of the daily and ending reports: the job types, statuses, the period and one client or all.
struct DailyCriteria {
    CodeSet types;
    CodeSet statuses;
    DateRange dates;
    std::string client; // blank for all
};

} // namespace talvs::reports
