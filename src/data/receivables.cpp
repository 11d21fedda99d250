/*
 * Defines the receivables ledger, with one index led by client and one by invoice.
 */
#include "data/receivables.h"

namespace talvs {

const Table<Artrans> artrans{
    "artrans", {Index{&Artrans::number, &Artrans::invoicenbr, &Artrans::transcode}, Index{&Artrans::invoicenbr}}};

} // namespace talvs
