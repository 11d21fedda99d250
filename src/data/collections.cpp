/*
 * Defines the collections log's table, indexed by the inherited column `number`.
 */
#include "data/collections.h"

namespace talvs {

const Table<Arcollect> arcollect{"arcollect", {Index{&Arcollect::number}}};

} // namespace talvs
