#pragma once

#include "platform/core/clock.h"
#include "platform/store/database.h"

namespace talvs::checkrun {

/// The batch program `get_ck`, which no menu starts: posts the taxes, deductions, advances and earned-income credit of
/// the open checks without appending them, adding the tax payees that it misses. It reports to `pay_append_log`.
/// It keeps no mark of having run, so running it twice, or beside the Append, posts everything twice.
void postPayrollLiabilities(const Database& db, DateTime now, Random& random);

} // namespace talvs::checkrun
