#pragma once

#include "data/checks.h"
#include "data/deductions.h"
#include "platform/store/database.h"

// The tables that only the pay cycle's Append and voids use.
namespace talvs {

/// What the last Append of a pay run left behind for the clerk to look back on: the run's checks and deduction rows
/// as they stood when they were appended. The next one replaces it.
extern const Table<Check> prsnap2;
extern const Table<Deduback> dedu2;

/// One posting of the Append.
struct PayAppendLog : Record {
    RECORD(PayAppendLog);
    COLUMN(item, Text<130>); // what was posted, to whom
    COLUMN(amount, Money);   // how much
};
extern const Table<PayAppendLog> pay_append_log;

/// One reversal made by the void of a paycheck.
struct Translog : Record {
    RECORD(Translog);
    COLUMN(item, Text<40>);    // what was reversed
    COLUMN(account, Text<60>); // the payee, or a description
    COLUMN(amount, Money);     // by how much
    COLUMN(serial, Text<60>);  // check number and employee name
};

/// A copy of each voided check as it was before the void.
extern const Table<Check> voidchks;
/// The log lines of every void.
extern const Table<Translog> voidhist;

} // namespace talvs
