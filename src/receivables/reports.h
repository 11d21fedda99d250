#pragma once

#include "platform/core/progress.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The reports of the AR menu. Ledger rows whose client is not in the master are in none of them.
namespace talvs::receivables {

/// The clients who owe more than the limit, as of the last statement update.
Report overcred(const Database& db, Decimal limit);
/// The clients whose credit balance is not zero.
Report clientsWithCredit(const Database& db);

/// Makes every row's posting date its transaction date, as the aged analysis does first.
void resetBatchDates(const Database& db);
/// The aged analysis: each invoice that had a balance at the cut-off.
Report araged3(const Database& db, Date cutOff, Progress& progress);

/// The A/R summary: each client's balance brought forward, and what was posted in the period.
Report arsum(const Database& db, DateRange period);
/// The ten clients who were invoiced most in the period.
Report clienttop10(const Database& db, DateRange period);

} // namespace talvs::receivables
