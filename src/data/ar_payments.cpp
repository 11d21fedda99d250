/*
 * Defines the cashrecp table by its name alone, with no index.
 */
#include "data/ar_payments.h"

namespace talvs {

const Table<Cashrecp> cashrecp{"cashrecp"};

} // namespace talvs
