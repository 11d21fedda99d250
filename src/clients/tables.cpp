#include "clients/tables.h"

#include "data/clients.h"
#include "data/schema.h"

namespace talvs {

const Table<Aradskl> aradskl{"aradskl", {Index{&Aradskl::number}, Index{&Aradskl::sname}}};

namespace clients {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(arcldept, {&aradskl});
}

} // namespace clients
} // namespace talvs
