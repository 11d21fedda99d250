#pragma once

#include "platform/core/progress.h"
#include "platform/store/database.h"

// Each of these is one transaction under a lock on the whole ledger, and throws InUse when that cannot be had.
namespace talvs::receivables {

/// The statement update. It folds the charges of accepted statements into their invoice rows, totals the accepted
/// payments there, decides which invoices are paid, and copies each invoice's date, tax and total onto its rows.
/// Before it locks the ledger it gives every row that no other workstation holds its client's name, and those names
/// stay when the lock is refused.
void artset(const Database& db, Progress& progress);

/// Statement acceptance: marks every row as having been on a statement, whatever its date, and then updates.
void dostmup(const Database& db, Progress& progress);

} // namespace talvs::receivables
