#pragma once

#include "checkrun/tables.h"
#include "data/pay_cycle.h"
#include "platform/core/progress.h"

namespace talvs::checkrun {

struct Appended {
    std::size_t checks = 0;
    /// Empty when there was nothing to post: then nothing was written, and the log of the last run stays.
    std::vector<PayAppendLog> log;
    /// For the clerk: a message for each posting that was left out because its payee is not on file.
    std::vector<std::string> errors;
};

/// Closes the open pay cycle: its checks and deductions go to the history, the net pay to the bank register, the taxes
/// and deductions to payables and the AP check queue, advances and earned-income credit to the journal.
///
/// It reads the run inside its one transaction, under the pay-cycle lock, so the totals are always those of the checks
/// that it moves, and a run that is already appended posts nothing. Throws Refusal when a date is missing or the lock
/// is taken.
///
/// The payables of the run share an invoice number made from the moment the Append form was `opened` (by default
/// `now`).
Appended appendChecks(const Database& db, const PayDates& dates, DateTime now, Progress& progress,
                      std::optional<DateTime> opened = {});

} // namespace talvs::checkrun
