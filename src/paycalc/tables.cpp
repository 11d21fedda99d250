#include "paycalc/tables.h"

#include "data/checks.h"
#include "data/deductions.h"
#include "data/schema.h"

namespace talvs {

const Table<Deleacti> deleacti{"deleacti"};

namespace paycalc {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.before(prdeduct, {&deleacti});
}

} // namespace paycalc
} // namespace talvs
