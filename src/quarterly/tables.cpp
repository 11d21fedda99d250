#include "quarterly/tables.h"

#include "data/pay_cycle.h"
#include "data/schema.h"

namespace talvs {

const Table<MergedTotals> msq{"msq", {Index{&MergedTotals::snp_number}}};
const Table<MergedTotals> msy{"msy", {Index{&MergedTotals::snp_number}, Index{&MergedTotals::emp_name}}};
const Table<Wsreport> wsreport{"wsreport"};
const Table<QtrMagMedia> qtr_mag_media{"qtr_mag_media", {Index{&QtrMagMedia::state}}};
const Table<MagStateInfo> magStateInfo{"magstateinfo", {Index{&MagStateInfo::stateid}}};
const Table<W2path> w2path{"w2path", {Index{&W2path::morder}}};
const Table<GaHeader> gaheader{"gaheader"};
const Table<GaFooter> gafooter{"gafooter"};
const Table<QtrInfo> qtrinfo{"qtrinfo", {Index{&QtrInfo::stateid}}};

namespace quarterly {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.atEnd({&msq, &msy, &wsreport, &magStateInfo, &qtr_mag_media, &w2path, &gaheader, &gafooter, &qtrinfo});
    // The quarter and year totals that the state merge made, so that a file made again before the next merge
    // carries the new number.
    tables.employeeKeyedAfter(payerr, {{&msq, "snp_number"}, {&msy, "snp_number"}});
}

} // namespace quarterly
} // namespace talvs
