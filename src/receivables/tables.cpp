#include "receivables/tables.h"

#include "data/ar_payments.h"
#include "data/schema.h"

namespace talvs {

const Table<Arpayment> arpayments{"arpayments"};
const Table<Arcollect> arcollect{"arcollect", {Index{&Arcollect::number}}};

namespace receivables {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(artrans, {&arpayments});
    tables.after(cashrecp, {&arcollect});
}

} // namespace receivables
} // namespace talvs
