#include "callbacks/tables.h"

#include "data/ledger.h"
#include "data/schema.h"

namespace talvs {

const Table<Apptstaf> apptstaf{"apptstaf", {Index{&Apptstaf::date, &Apptstaf::starthr}, Index{&Apptstaf::intial}}};
const Table<Taskstaf> taskstaf{"taskstaf", {Index{&Taskstaf::intial, &Taskstaf::date}}};

namespace callbacks {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(asset, {&apptstaf, &taskstaf});
}

} // namespace callbacks
} // namespace talvs
