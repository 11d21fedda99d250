#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/criteria.h"

#include <array>

// The drug screen and police check expiration report: the employees whose negative drug screen, local police check
// or state police check has run out by a chosen date, given the days the company counts each as valid.
namespace talvs::reports {

/// Whether a check dated `checked` and valid for `daysValid` days has run out by `asOf`: its last valid day lies
/// before it. A check without a date has run out exactly when `blankExpires`.
bool expired(Date checked, int daysValid, Date asOf, bool blankExpires);

/// The three checks, in the order drug screen, local police check, state police check.
enum ExpiryCheck : std::size_t { DrugScreen, LocalPolice, StatePolice };
inline constexpr std::size_t checkCount = 3;

struct ExpiryCriteria {
    std::array<Date, checkCount> asOf;       // `drugdate`, `localdate`, `statedate`
    std::array<bool, checkCount> blanks{};   // "Include Blank Dates": `dodrug`, `dolocal`, `dostate`
    std::array<int, checkCount> daysValid{}; // of the company record: `DS`, `lp`, `SP`
};

/// A row of `drugscreen`: an employee with at least one expired check.
struct Drugscreen : Record {
    RECORD(Drugscreen);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(ds, Date);
    COLUMN(lp, Date);
    COLUMN(sp, Date);
    COLUMN(emp_status, Text<3>);
};

/// The employees with both records and at least one expired check, by name.
std::vector<Drugscreen> expiredChecks(const Database& db, const ExpiryCriteria& criteria);

/// The layout `drugscreen` over them, of the chosen statuses; none chosen prints every one.
Report drugScreenReport(std::vector<Drugscreen> rows, const ExpiryCriteria& criteria, const CodeSet& statuses);

} // namespace talvs::reports
