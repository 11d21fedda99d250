#include "checkrun/tables.h"

#include "data/benefits.h"
#include "data/schema.h"

namespace talvs {

const Table<Check> prsnap2{"prsnap2"};
const Table<Deduback> dedu2{"dedu2"};
const Table<PayAppendLog> pay_append_log{"pay_append_log"};
const Table<Check> voidchks{"voidchks"};
const Table<Translog> voidhist{"voidhist"};

namespace checkrun {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(prsnpsht, {&prsnap2, &dedu2, &pay_append_log});
    tables.after(sy, {&voidchks, &voidhist});
    // A change of employee number rewrites the last run's copies and the voided checks too.
    tables.employeeKeyedAfter(prhistory, {{&prsnap2, "snp_number"}, {&dedu2, "ded_empnum"}, {&voidchks, "snp_number"}});
}

} // namespace checkrun
} // namespace talvs
