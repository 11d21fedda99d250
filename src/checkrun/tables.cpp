#include "checkrun/tables.h"

#include "data/append_records.h"
#include "data/checks.h"
#include "data/schema.h"

namespace talvs {

const Table<PayAppendLog> pay_append_log{"pay_append_log"};
const Table<Translog> voidhist{"voidhist"};

namespace checkrun {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(dedu2, {&pay_append_log});
    tables.after(voidchks, {&voidhist});
}

} // namespace checkrun
} // namespace talvs
