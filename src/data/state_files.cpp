/*
 * Defines three tables: `msq` and `msy` hold the same row type, but only `msy` is also indexed by
 * employee name.
 */
#include "data/state_files.h"

namespace talvs {

const Table<MergedTotals> msq{"msq", {Index{&MergedTotals::snp_number}}};
const Table<MergedTotals> msy{"msy", {Index{&MergedTotals::snp_number}, Index{&MergedTotals::emp_name}}};
const Table<QtrMagMedia> qtr_mag_media{"qtr_mag_media", {Index{&QtrMagMedia::state}}};

} // namespace talvs
