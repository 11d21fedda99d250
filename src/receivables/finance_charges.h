#pragma once

#include "platform/core/progress.h"
#include "platform/store/database.h"

namespace talvs::receivables {

/// Keeps finance-charge runs apart.
inline const LockName financeChargesLock{"finance charges"};

/// The finance-charge run, in one transaction. Each invoice that is past its client's terms with a balance gets a
/// charge, unless it had one within the terms. Returns how many were added.
std::size_t dofinchg(const Database& db, Date today, Progress& progress);

} // namespace talvs::receivables
