#pragma once

#include "data/checks.h"
#include "platform/core/progress.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

/// Rebuilds `sm`, `sq` and `sy` from the check history, up to the end of `month`, in one transaction. On the way every
/// history check gets the quarter of its date and, where its number is all digits or blank, ten digits.
/// Throws Refusal unless the quarter is from 1 to 4 and the month from 1 to 12.
void rebuildTotals(const Database& db, int quarter, int month, Progress& progress);

/// One total for each employee who has checks of the history that meet the condition, in employee-number order:
/// every amount and hour count summed, every other column as on the employee's first check in stored order.
std::vector<Check> totalsByEmployee(const Database& db, const Term& checks);
/// The same over another table of checks, such as a year's copy of the history.
std::vector<Check> totalsByEmployee(const Database& db, const Table<Check>& history, const Term& checks);

/// Every amount and hour count, summed over the checks by the engine.
Check sumOf(const Query<Check>& checks);

/// The condition that a check of the table is dated in one of those months, whatever the year. Month 0 is no date.
Term datedInMonths(const Database& db, const Table<Check>& table, int first, int last);

} // namespace talvs::checkrun
