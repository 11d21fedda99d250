#include "paycalc/tables.h"

#include "data/benefits.h"
#include "data/checks.h"
#include "data/deductions.h"
#include "data/schema.h"

namespace talvs {

const Table<Deleacti> deleacti{"deleacti"};
const Table<BenContr> ben_contr{"ben_contr"};

namespace paycalc {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.before(prdeduct, {&deleacti});
    tables.after(prhistory, {&ben_contr});
}

} // namespace paycalc
} // namespace talvs
