#include "postings.h"

#include "clients/departments.h"
#include "data/clients.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/receivables.h"
#include "shell/screens/reports.h"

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

/// Each client gets a personnel contact whose copy on the client is out of date.
void newPersonnelContacts(Clerk& clerk)
{
    for (const Arcustmr& client : clerk.db().from(arcustmr).all()) {
        clerk.db().transaction([&] {
            clerk.db().insert(arcldept, {.number = client.number,
                                         .deptname = personnelDepartment,
                                         .contact = "NEW CONTACT",
                                         .cliid = newDepartmentId(clerk.db())});
        });
    }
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
         .writes = {"empltrns", "postempt"}},
        {.name = "PayCalculation",
         .preparation = {post},
         .press = calculate,
         .way = {screens::vdocheck, {"Posted Timecards"}, {"Pay Calculator", "Done", "Done"}},
         .writes = {"postempt", "prdeduct", "prsnapc", "deduback"}},
        {.name = "DeleteCheck",
         .preparation = {post, calculate, print, bill},
         .press = &Clerk::deleteCheck,
         .way = {screens::vdocheck, {"Preview Checks"}, {"DELETE CHECK", "OK"}},
         .writes = {"prdeduct", "postback", "prsnapc"}},
        {.name = "Append",
         .preparation = {post, calculate, print},
         .press = &Clerk::append,
         .way = {screens::get_ck, {"DirDep", "Close"}, {"Append", "OK"}},
         .writes = {"prsnpsht", "deduhist", "apsnpsht", "aptrans", "acccheck"}},
        {.name = "Void",
         .preparation = {&Clerk::finishWeek},
         .press = &Clerk::voidCheck,
         .way = {screens::payedit, {"Last"}, {"VOID CHECK", "OK"}},
         .writes = {"aptrans", "aplist", "apsnpsht", "postback", "prsnpsht"}},
        {.name = "InvoiceRun",
         .preparation = {post, calculate},
         .press = bill,
         .way = {screens::invoice, {}, {"GENERATE INVOICES", "OK"}},
         .writes = {"arinvbak", "arinvrcd", "artrans", "aptrans", "postback"}},
        {.name = "PaymentPosting",
         .preparation = {saveBatch},
         .press = postSavedBatch,
         .way = {screens::arpaywho, {"Restore", "OK"}, {"Post Transactions", "OK"}},
         .writes = {"artrans", "cashrecp", "arcustmr", "arpayments"}},
        {.name = "ClientContactRefresh",
         .preparation = {newPersonnelContacts},
         .press = [](Clerk& clerk) { clients::update_cname1_bname(clerk.db()); },
         .way = {screens::edaily, {}, {}},
         .writes = {"arcustmr"}},
    };
}

} // namespace talvs::nothing_lost
