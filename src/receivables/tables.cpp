#include "receivables/tables.h"

#include "data/schema.h"

namespace talvs {

const Table<Arpayment> arpayments{"arpayments"};

namespace receivables {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(artrans, {&arpayments});
}

} // namespace receivables
} // namespace talvs
