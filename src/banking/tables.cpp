/*
 * Defines four tables of the bank register with their indexes, and lets placeTables() set them
 * around `apvdhist` in the schema.
 */
#include "banking/tables.h"

#include "data/payables.h"
#include "data/schema.h"

namespace talvs {

const Table<Apsnpsht> voidapck{
    "voidapck", {Index{&Apsnpsht::bank_acct, &Apsnpsht::ckdate, &Apsnpsht::cknumber}, Index{&Apsnpsht::number}}};
const Table<Cashrecp> cashdep{"cashdep", {Index{&Cashrecp::number, &Cashrecp::invoicenbr}}};
const Table<Recmemo> recmemo{"recmemo", {Index{&Recmemo::bank_acct}}};
// With `seq` last in the index, each saved list can be read in its own order.
const Table<Recitem> recitem{"recitem", {Index{&Recitem::bank_acct, &Recitem::list, &Recitem::seq}}};

namespace banking {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.before(apvdhist, {&voidapck});
    tables.after(apvdhist, {&cashdep, &recmemo, &recitem});
}

} // namespace banking
} // namespace talvs
