#pragma once

#include "platform/core/progress.h"
#include "platform/store/database.h"
#include "platform/store/odbc.h"

#include <set>

// The exchange with the automated calling product: people to call, and for a job order its client, contact and job,
// written into the product's database; the call results read back into assignment and employee statuses and the
// employee contact log. The product's database is reached through ODBC and holds seven tables, named as its views.
namespace talvs::outside {

/// Keeps two workstations from exchanging with the product at once, which would mix their sets of people.
inline const LockName callServiceLock{"call service"};

/// A step that failed, in the words the user is shown: "Error Number:5-Method Name:sendpeople-Line Number:5", and
/// the driver's or the store's reason on the line beneath.
class CallServiceError : public Refusal {
public:
    CallServiceError(std::int64_t number, const std::string& method, int line, const std::string& reason);
    /// "Problem with Callservice Installation" over the same words, titled "Call Service Not Found".
    static CallServiceError notFound(const odbc::OdbcError& failure,
                                     std::source_location where = std::source_location::current());

private:
    CallServiceError(const std::string& message, std::string title) : Refusal(message, std::move(title)) {}
};

/// Connects with the string that the company has set, awaiting a busy product for up to 30 seconds. Throws
/// CallServiceError::notFound, and Refusal when the setting is blank.
odbc::Connection connectCallService(const Database& db);

enum class CallMode { Employees = 1, Assignments = 2 };

struct CallRequest {
    CallMode mode = CallMode::Employees;
    std::set<std::string> statuses; // none selects nobody
    std::string jobno;              // the job order; a filter too, in assignment mode when not blank
};

/// A row of `sctable`: one person, or one assignment, to call.
struct CallCandidate {
    std::string emp_number;
    std::string emp_name;
    std::string status;
    std::string emp_phone;
    Decimal pay;
    std::string jobno;
    Decimal bill;
    Date startdate;
    Date enddate;
};

/// `sctable`: the employees or assignments of the chosen statuses, in name order.
std::vector<CallCandidate> callCandidates(const Database& db, const CallRequest& request);

struct SendOutcome {
    std::size_t people = 0;    // rows of `callservice`
    std::size_t personnel = 0; // rows of `callservicepersonel`
    bool job = false;          // a job order went with them
};

/// "Create Data And Send To Call Service": empties the product's tables, then writes the people to call, and in
/// assignment mode the job order with its client, contact and skill. Stops at the first error, throwing
/// CallServiceError; each step is committed as it is made.
SendOutcome sendToCallService(const Database& db, const odbc::Connection& product, const CallRequest& request,
                              Progress& progress);

/// What one call came to.
enum class CallOutcome { None, MessageLeft, Declined, Interested };

/// One call's result, as read back.
struct CallResult {
    std::string ssn;
    CallOutcome outcome = CallOutcome::None;
    Date qtime;
    Date availability;
};

/// A row of `callservice` as the product gives it: ssn, failreason, lastcalled, available, failed, qtime and
/// availability. Throws Error for a row that lacks columns.
CallResult readCallResult(const odbc::Row& row);

struct RetrieveOutcome {
    bool jobMode = false;
    std::string jobno;
    std::size_t notes = 0;    // contact rows written
    std::size_t statuses = 0; // assignment and employee statuses changed
};

/// "Retrieve Data From Call Service": reads the call results and writes their status changes and contact notes in
/// one transaction of the store, stamped with the user's initials and `now`. A failure throws CallServiceError and
/// changes nothing in either database; the product's tables are left as they are.
RetrieveOutcome retrieveFromCallService(const Database& db, const odbc::Connection& product,
                                        const std::string& initials, DateTime now, Progress& progress);

/// Empties the product's tables, as after a retrieve whose results are no longer wanted.
void clearCallService(const odbc::Connection& product, Progress& progress);

/// The product's tables, in the order a retrieve clears them.
inline constexpr std::array<const char*, 6> callServiceTables{"callservicejob", "callserviceclient",
                                                              "staffclientpoc", "callservicepersonel",
                                                              "callservice",    "staffjoborderskills"};

} // namespace talvs::outside
