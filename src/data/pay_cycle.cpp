#include "data/pay_cycle.h"

namespace talvs {

const Table<Payerr> payerr{"payerr"};

} // namespace talvs
