#include "yearend/tables.h"

#include "data/schema.h"
#include "data/w2.h"

namespace talvs {

const Table<QtrMagMedia> w2_mag_media{"w2_mag_media", {Index{&QtrMagMedia::state}}};

namespace yearend {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(w2report, {&w2_mag_media});
}

} // namespace yearend
} // namespace talvs
