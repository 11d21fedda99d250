#include "postings.h"

#include "data/clients.h"
#include "invoicing/invoice_run.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "receivables/finance_charges.h"
#include "receivables/statement_update.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/ledger.h"
#include "shell/screens/receivables.h"

namespace talvs::nothing_lost {
namespace {

/// One client pays a dollar from its credit balance.
void saveBatch(Clerk& clerk)
{
    receivables::Entries entries = clerk.remittances();
    Arpayment& entry = entries.at(0);
    entry.credit = 1;
    entry.amount -= entry.credit;
    clerk.db().from(arcustmr).where(&Arcustmr::number, entry.number).update({{&Arcustmr::parpay, entry.credit}});
    receivables::SavedBatch(clerk.db()).save(entries, {});
}

void postSavedBatch(Clerk& clerk)
{
    clerk.postPayments(receivables::SavedBatch(clerk.db()).restore());
}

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

/// The journal made afresh up to the day, and every balance.
void createData(Clerk& clerk)
{
    Progress silent;
    const Lock lock = ledger::lockJournal(clerk.db());
    ledger::createData(clerk.db(), {.cutoff = wednesday, .currentStart = wednesday.firstOfMonth()}, true, silent);
}

/// Ten dollars of pay, taken from the checking account.
void postManualEntry(Clerk& clerk)
{
    ledger::ManualEntry entry{.date = wednesday};
    entry.debits[0] = {"5000", "Temporary Employee Pay", 10};
    entry.credits[0] = {"7000", "Checking Account", 10};
    ledger::postEntry(clerk.db(), entry);
}

void keyManualEntry(Driver& ui)
{
    ui.rightClick("d1");
    ui.pick("TEMPORARY EMPLOYEE PAY");
    ui.type("da1", "10");
    ui.rightClick("c1");
    ui.pick("CHECKING ACCOUNT");
    ui.type("ca1", "10");
}

} // namespace

std::vector<Posting> postings()
{
    const Work post = &Clerk::postTimecards;
    const Work calculate = &Clerk::calculatePay;
    const Work print = &Clerk::printChecks;
    const Work bill = &Clerk::invoice;

    return {
        {.name = "TimecardPosting",
         .press = post,
         .way = {screens::vdocheck, {}, {"Validate & Process"}},
         .writes = {"empltrns", "postempt"},
         .lock = &payCycleLock},
        {.name = "PayCalculation",
         .preparation = {post},
         .press = calculate,
         .way = {screens::vdocheck, {"Posted Timecards"}, {"Pay Calculator", "Done", "Done"}},
         .writes = {"postempt", "prdeduct", "prsnapc", "deduback"},
         .lock = &payCycleLock},
        {.name = "DeleteCheck",
         .preparation = {post, calculate, print, bill},
         .press = &Clerk::deleteCheck,
         .way = {screens::vdocheck, {"Preview Checks"}, {"DELETE CHECK", "OK"}},
         .writes = {"prdeduct", "postback", "prsnapc"},
         .lock = &payCycleLock},
        {.name = "Append",
         .preparation = {post, calculate, print},
         .press = &Clerk::append,
         .way = {screens::get_ck, {"DirDep", "Close"}, {"Append", "OK"}},
         .writes = {"prsnpsht", "deduhist", "apsnpsht", "aptrans", "acccheck"},
         .lock = &payCycleLock},
        {.name = "Void",
         .preparation = {&Clerk::finishWeek},
         .press = &Clerk::voidCheck,
         .way = {screens::payedit, {"Last"}, {"VOID CHECK", "OK"}},
         .writes = {"aptrans", "aplist", "apsnpsht", "postback", "prsnpsht"}},
        {.name = "InvoiceRun",
         .preparation = {post, calculate},
         .press = bill,
         .way = {screens::invoice, {}, {"GENERATE INVOICES", "OK"}},
         .writes = {"arinvbak", "arinvrcd", "artrans", "aptrans", "postback"},
         .lock = &invoicing::invoiceRunLock},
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
        {.name = "CreateData",
         .preparation = {post, calculate, print, bill},
         .press = createData,
         .way = {screens::plcalc, {}, {"Create Data", "Done", "OK"}},
         .writes = {"gj", "gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "ManualEntry",
         .press = postManualEntry,
         .way = {screens::mgjcre, {}, {"Post this Transaction", "OK"}, keyManualEntry},
         .writes = {"gjadj"}},
    };
}

} // namespace talvs::nothing_lost
