#include "data/ar_payments.h"

namespace talvs {

const Table<Cashrecp> cashrecp{"cashrecp"};
const Table<Arpayment> arpayments{"arpayments"};

} // namespace talvs
