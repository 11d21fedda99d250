#include "postings.h"

#include "clients/departments.h"
#include "data/clients.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/skills.h"
#include "invoicing/invoice_run.h"
#include "maintenance/pack_data.h"
#include "profitability/staffer_productivity.h"
#include "receivables/finance_charges.h"
#include "receivables/statement_update.h"
#include "shell/screens/callbacks.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/maintenance.h"
#include "shell/screens/profitability.h"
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

/// Contacts from before the cut-off that Pack Data proposes on the agency's Wednesday, 1 January 2025.
void addOldContacts(Clerk& clerk)
{
    std::vector<Prcontac> old(3);
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i].emp_number = clerk.db().from(premploy).first().value().emp_number;
        old[i].con_date = Date(2024, 3, static_cast<int>(i + 1));
    }
    clerk.db().insertAll(prcontac, old);
}

const maintenance::DatedPurge& contactPurge()
{
    return maintenance::datedPurges().at(2);
}

void purgeContacts(Clerk& clerk)
{
    maintenance::purge(clerk.db(), contactPurge(), maintenance::proposedCutoff(wednesday));
}

/// A second and a third skill check list for the first employee.
void repeatSkillLists(Clerk& clerk)
{
    Pallskill copy = clerk.db().from(pallskill).first().value_or(Pallskill{});
    std::vector<Pallskill> copies(2, copy);
    clerk.db().insertAll(pallskill, copies);
}

void mendSkillLists(Clerk& clerk)
{
    maintenance::uniquePallskill(clerk.db());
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

/// Staffers as a user may have typed them.
void lowerCaseStaffers(Clerk& clerk)
{
    clerk.db().from(joborder).update({{&Joborder::tookit, Term("pat")}});
}

void upperCaseStaffers(Clerk& clerk)
{
    profitability::upperCaseStaffers(clerk.db());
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
        {.name = "ContactPurge",
         .preparation = {addOldContacts},
         .press = purgeContacts,
         .way = {screens::vpackdat, {}, {"Emp Contacts", "Done", "Close"}},
         .writes = {"prcontac"}},
        {.name = "UniquePallskill",
         .preparation = {repeatSkillLists},
         .press = mendSkillLists,
         .way = {screens::vpackdat, {}, {"Unique Pallskill", "OK", "Close"}},
         .writes = {"pallskill"}},
        {.name = "ClientContactRefresh",
         .preparation = {newPersonnelContacts},
         .press = [](Clerk& clerk) { clients::update_cname1_bname(clerk.db()); },
         .way = {screens::edaily, {}, {}},
         .writes = {"arcustmr"}},
        {.name = "CallbackCalendarContactRefresh",
         .preparation = {newPersonnelContacts},
         .press = [](Clerk& clerk) { clients::update_cname1_bname(clerk.db()); },
         .way = {{screens::showappt.name}, {}, {}},
         .writes = {"arcustmr"}},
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
        {.name = "StafferNames",
         .preparation = {lowerCaseStaffers},
         .press = upperCaseStaffers,
         .way = {screens::dogmgp, {}, {"OK"}},
         .writes = {"joborder"}},
    };
}

} // namespace talvs::nothing_lost
