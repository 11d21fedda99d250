// The postings of the invoicing area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "invoicing/invoice_run.h"
#include "shell/screens/invoicing.h"

namespace talvs::nothing_lost {
namespace {

const AreaPostings invoicingPostings{[] {
    const Work post = &Clerk::postTimecards;
    const Work calculate = &Clerk::calculatePay;
    const Work bill = &Clerk::invoice;

    return std::vector<Posting>{
        {.name = "InvoiceRun",
         .preparation = {post, calculate},
         .press = bill,
         .way = {screens::invoice, {}, {"GENERATE INVOICES", "OK"}},
         .writes = {"arinvbak", "arinvrcd", "artrans", "aptrans", "postback"},
         .lock = &invoicing::invoiceRunLock},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
