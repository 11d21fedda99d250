// The postings of the receivables area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/clients.h"
#include "receivables/finance_charges.h"
#include "receivables/statement_update.h"
#include "shell/screens/receivables.h"
#include "week/nothing_lost/steps.h"

namespace talvs::nothing_lost {
namespace {

/// The clients who pay finance charges owe them a week after an invoice, so that last week's invoices are late.
void chargeLateInvoices(Clerk& clerk)
{
    constexpr int daysOfGrace = 7;
    clerk.db().from(arcustmr).where(&Arcustmr::financechg, true).update({{&Arcustmr::chgdaysold, daysOfGrace}});
}

void addFinanceCharges(Clerk& clerk)
{
    Progress silent;
    receivables::dofinchg(clerk.db(), wednesday, silent);
}

void updateStatements(Clerk& clerk)
{
    Progress silent;
    receivables::artset(clerk.db(), silent);
}

const AreaPostings receivablesPostings{[] {
    return std::vector<Posting>{
        {.name = "PaymentPosting",
         .preparation = {saveBatch},
         .press = postSavedBatch,
         .way = {screens::arpaywho, {"Restore", "OK"}, {"Post Transactions", "OK"}},
         .writes = {"artrans", "cashrecp", "arcustmr", "arpayments"}},
        {.name = "FinanceCharges",
         .preparation = {chargeLateInvoices},
         .press = addFinanceCharges,
         .way = {screens::dofinchg, {}, {}},
         .writes = {"artrans"},
         .lock = &receivables::financeChargesLock},
        {.name = "StatementUpdate",
         .preparation = {saveBatch, postSavedBatch},
         .press = updateStatements,
         .way = {screens::update_statements, {}, {}},
         .writes = {"artrans"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
