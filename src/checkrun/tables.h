#pragma once

#include "platform/store/database.h"

// The tables that only the pay cycle's Append and voids use.
namespace talvs {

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

/// The log lines of every void.
extern const Table<Translog> voidhist;

} // namespace talvs
