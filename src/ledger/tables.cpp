#include "ledger/tables.h"

#include "data/schema.h"

namespace talvs {

const Table<Gl> mergepl{"mergepl"};
const Table<Gl> mergegl{"mergegl"};
const Table<Mergedate> mergedate{"mergedate"};
const Table<Gj> gj{"gj", {Index{&Gj::date}}};

namespace ledger {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(gl, {&gj});
    tables.after(gjadj, {&mergepl, &mergegl, &mergedate});
}

} // namespace ledger
} // namespace talvs
