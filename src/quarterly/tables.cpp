#include "quarterly/tables.h"

#include "data/schema.h"

namespace talvs {

const Table<Wsreport> wsreport{"wsreport"};
const Table<MagStateInfo> magStateInfo{"magstateinfo", {Index{&MagStateInfo::stateid}}};
const Table<W2path> w2path{"w2path", {Index{&W2path::morder}}};
const Table<GaHeader> gaheader{"gaheader"};
const Table<GaFooter> gafooter{"gafooter"};
const Table<QtrInfo> qtrinfo{"qtrinfo", {Index{&QtrInfo::stateid}}};

namespace quarterly {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(msy, {&wsreport, &magStateInfo});
    tables.after(qtr_mag_media, {&w2path, &gaheader, &gafooter, &qtrinfo});
}

} // namespace quarterly
} // namespace talvs
