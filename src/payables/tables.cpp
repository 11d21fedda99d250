#include "payables/tables.h"

#include "data/banking.h"
#include "data/payables.h"
#include "data/schema.h"

namespace talvs {

const Table<Apcontac> apcontac{"apcontac", {Index{&Apcontac::number, &Apcontac::date}, Index{&Apcontac::callback}}};

namespace payables {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.before(apvdhist, {&apcontac});
}

} // namespace payables
} // namespace talvs
