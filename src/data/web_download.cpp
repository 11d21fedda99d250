/*
 * Defines the download's three work tables, without indexes; skill and city rows name their
 * application by `pk`.
 */
#include "data/web_download.h"

namespace talvs {

const Table<MasterTable> master_table{"master_table"};
const Table<SkillsTable> skills_table{"skills_table"};
const Table<CitiesTable> cities_table{"cities_table"};

} // namespace talvs
