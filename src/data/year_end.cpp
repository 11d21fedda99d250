#include "data/year_end.h"

namespace talvs {

const Table<Weredele> lastdele{"lastdele"};

} // namespace talvs
