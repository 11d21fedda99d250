#pragma once

#include "data/ledger.h"

// The tables that only the ledger uses: the journal that it rebuilds and the statements that it last printed.
namespace talvs {

/// The accounts as the last income statement and the last balance sheet printed them.
extern const Table<Gl> mergepl;
extern const Table<Gl> mergegl;

/// The prior (2) and the current (3) period of the last income statement.
struct Mergedate : Record {
    RECORD(Mergedate);
    COLUMN(start2, Date); // the prior period runs from start2 to end2
    COLUMN(start3, Date); // the current one from start3 to end3
    COLUMN(end2, Date);   // the prior period's last day
    COLUMN(end3, Date);   // the current one's
};
extern const Table<Mergedate> mergedate;

struct Gj : JournalLine {
    DERIVED_RECORD(Gj, JournalLine);
    COLUMN(updated, Flag);    // posted to the balances line by line
    COLUMN(argenerate, Flag); // generated from the receivables
};

/// The general journal, which is rebuilt from the stored entries and the registers.
extern const Table<Gj> gj;

} // namespace talvs
