/*
 * Ties the two tables to their stored names, without any index.
 */
#include "data/append_records.h"

namespace talvs {

const Table<Check> prsnap2{"prsnap2"};
const Table<Deduback> dedu2{"dedu2"};

} // namespace talvs
