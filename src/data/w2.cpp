/*
 * Defines two tables of the same W2 row type and one of written lines, none with an index.
 */
#include "data/w2.h"

namespace talvs {

const Table<W2Total> w2tot{"w2tot"};
const Table<W2Total> w2data2001{"w2data2001"};
const Table<Wsreport> w2report{"w2report"};

} // namespace talvs
