#pragma once

#include "invoicing/billing.h"
#include "platform/core/clock.h"

namespace talvs::invoicing {

inline const LockName invoiceRunLock{"invoice run"};

/// The invoice run, in one transaction. It moves the last run's invoices to the history, bills the posted time under
/// `runDate`, books the sales tax as a payable, marks the lines billed, and retires those that are paid as well.
/// Throws InUse while another run is under way.
RunTotals makeinv(const Database& db, Date runDate, const Clock& clock, Random& random, Progress& progress);

/// The totals of the latest run; zero before the first.
RunTotals savedRunTotals(const Database& db);

} // namespace talvs::invoicing
