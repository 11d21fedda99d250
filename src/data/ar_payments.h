#pragma once

#include "data/receivables.h"

namespace talvs {

/// A copy of a posted cash payment that has not been deposited yet.
struct Cashrecp : Artrans {
    DERIVED_RECORD(Cashrecp, Artrans);
    COLUMN(validrec, Flag);      // picked for the next deposit
    COLUMN(bank_acct, Text<10>); // the checking account that it is deposited to
};
/// The undeposited cash receipts.
extern const Table<Cashrecp> cashrecp;

} // namespace talvs
