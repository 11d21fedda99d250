#pragma once

#include "data/checks.h"
#include "platform/store/database.h"

namespace talvs::paycalc {

/// Removes a check of the open cycle and undoes what the pay calculator did for it, so that calculating again gives
/// the same check: its lines are unpaid, its deductions rolled back, its vacation and sick hours given back.
/// One transaction under the pay-cycle lock; throws Refusal when the check is gone.
void deleteCheck(const Database& db, const Check& check, Date today, const std::string& initials);

} // namespace talvs::paycalc
