#include "data/state_files.h"

namespace talvs {

const Table<MergedTotals> msq{"msq", {Index{&MergedTotals::snp_number}}};
const Table<MergedTotals> msy{"msy", {Index{&MergedTotals::snp_number}, Index{&MergedTotals::emp_name}}};
const Table<Wsreport> wsreport{"wsreport"};
const Table<MagStateInfo> magStateInfo{"magstateinfo", {Index{&MagStateInfo::stateid}}};
const Table<QtrMagMedia> qtr_mag_media{"qtr_mag_media", {Index{&QtrMagMedia::state}}};
const Table<W2path> w2path{"w2path", {Index{&W2path::morder}}};
const Table<GaHeader> gaheader{"gaheader"};
const Table<GaFooter> gafooter{"gafooter"};
const Table<QtrInfo> qtrinfo{"qtrinfo", {Index{&QtrInfo::stateid}}};

} // namespace talvs
