#include "yearend/tables.h"

#include "data/schema.h"

namespace talvs {

const Table<Prevpay> prevpay2{"prevpay2"};
const Table<W2Total> w2tot{"w2tot"};
const Table<W2Total> w2data2001{"w2data2001"};
const Table<Wsreport> w2report{"w2report"};
const Table<QtrMagMedia> w2_mag_media{"w2_mag_media", {Index{&QtrMagMedia::state}}};

namespace yearend {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(prevpay, {&prevpay2});
    tables.atEnd({&w2tot, &w2data2001, &w2report, &w2_mag_media});
    // The W2 totals, so that the W2 forms and the federal file made again carry the new number.
    tables.employeeKeyedBefore(prevpay, {{&w2tot, "snp_number"}, {&w2data2001, "snp_number"}});
    // The carry's copy of the earlier years' uncleared checks.
    tables.employeeKeyedAfter(prevpay, {{&prevpay2, "snp_number"}});
}

} // namespace yearend
} // namespace talvs
