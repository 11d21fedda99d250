#include "postings.h"

#include "banking/entries.h"
#include "banking/register.h"
#include "benefits/calculation.h"
#include "benefits/saved_settings.h"
#include "checkrun/period_totals.h"
#include "clients/departments.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/skills.h"
#include "directdeposit/paycards.h"
#include "documents/merge_notes.h"
#include "documents/messages.h"
#include "invoicing/invoice_run.h"
#include "ledger/assets.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "ledger/standalone.h"
#include "ledger/trial.h"
#include "maintenance/applicant_purge.h"
#include "maintenance/employee_number.h"
#include "maintenance/pack_data.h"
#include "outside/call_service.h"
#include "outside/web_applicants.h"
#include "payables/check_queue.h"
#include "payables/entry.h"
#include "profitability/staffer_productivity.h"
#include "quarterly/registers.h"
#include "quarterly/state_reconciliation.h"
#include "receivables/finance_charges.h"
#include "receivables/statement_update.h"
#include "shell/screens/banking.h"
#include "shell/screens/benefits.h"
#include "shell/screens/callbacks.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/documents.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/ledger.h"
#include "shell/screens/maintenance.h"
#include "shell/screens/outside.h"
#include "shell/screens/payables.h"
#include "shell/screens/profitability.h"
#include "shell/screens/quarterly.h"
#include "shell/screens/receivables.h"
#include "shell/screens/reports.h"
#include "shell/screens/yearend.h"
#include "support/call_service_product.h"
#include "support/web_applicants.h"
#include "yearend/federal_w2.h"
#include "yearend/new_year_purge.h"
#include "yearend/w2_totals.h"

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

constexpr auto idleApplicant = "999000077";

/// An applicant entered long ago who was never paid, placed or called since, with a contact and a skill list.
void addIdleApplicant(Clerk& clerk)
{
    clerk.db().transaction([&] {
        clerk.db().insert(premploy, {.emp_number = idleApplicant, .emp_name = "IDLE, IVY", .emp_status = "AVL"});
        clerk.db().insert(premplo2, {.emp_number = idleApplicant, .empdate = wednesday - 400});
        clerk.db().insert(prcontac, {.emp_number = idleApplicant, .con_date = wednesday - 300});
        clerk.db().insert(pallskill, {.emp_number = idleApplicant});
    });
}

void purgeApplicants(Clerk& clerk)
{
    maintenance::purgePeople(clerk.db(), maintenance::purgeCandidates(clerk.db(), {}, wednesday));
}

void renumberApplicant(Clerk& clerk)
{
    maintenance::renumber(clerk.db(), idleApplicant, "123450077");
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

/// The quarter's totals are up to date, and the unemployment row of the federal reconciliation has its payee.
void readyReconciliation(Clerk& clerk)
{
    Progress silent;
    checkrun::rebuildTotals(clerk.db(), 2, 6, silent);
    quarterly::ReconPayees payees = quarterly::savedPayees(clerk.db());
    payees[quarterly::ReconRow::Unemployment] = {"1000000004", "US TREASURY - FUTA"};
    quarterly::savePayees(clerk.db(), payees);
}

/// The quarter's totals, whose check counts are still to be made.
void rebuildQuarter(Clerk& clerk)
{
    Progress silent;
    checkrun::rebuildTotals(clerk.db(), 2, 6, silent);
}

void countQuarterChecks(Clerk& clerk)
{
    quarterly::getnowks(clerk.db());
}

/// "Tran" on the unemployment row, which no pay run charges.
void reconcileUnemployment(Clerk& clerk)
{
    const Database& db = clerk.db();
    const quarterly::FederalRates rates = quarterly::federalRates(db);
    const quarterly::FederalQuarter federal =
        quarterly::federalQuarter(db, rates.m_ficlmt.value(), rates.m_ficarate.value(), rates.mmedrate.value());
    const quarterly::Reconciliation recon{.liabilities = federal.liabilities,
                                          .mwhqtr = federal.mwhqtr,
                                          .myyear = federal.myyear,
                                          .whmeth = readCompany(db).fedeposit,
                                          .payees = quarterly::savedPayees(db)};
    quarterly::postDifference(db, quarterly::ReconRow::Unemployment, recon, wednesday);
}

/// The state reconciliation of the second quarter in Pennsylvania: 50.00 of unemployment contribution, which no pay
/// run charges, owed to the unemployment payee.
const screens::StateReconInputs stateQuarter{.m_sname = "PA",
                                             .empstat = 0,
                                             .ourunp = 50,
                                             .chosenqtr = 2,
                                             .begmo = 4,
                                             .selmo = 6,
                                             .cutoffdate = {2026, 6, 30},
                                             .myyear = 2026};

void readyStateReconciliation(Clerk& clerk)
{
    quarterly::saveQtrinfoPayee(clerk.db(), "PA", quarterly::StateRow::Unemployment,
                                {"1000000004", "US TREASURY - FUTA"});
}

/// "Tran" on the unemployment row of the state reconciliation.
void reconcileStateUnemployment(Clerk& clerk)
{
    const Database& db = clerk.db();
    quarterly::StateReconciliation recon{.m_sname = stateQuarter.m_sname,
                                         .empstat = stateQuarter.empstat,
                                         .ourunp = stateQuarter.ourunp,
                                         .mwhqtr = stateQuarter.chosenqtr,
                                         .myyear = stateQuarter.myyear,
                                         .begmo = stateQuarter.begmo,
                                         .selmo = stateQuarter.selmo,
                                         .cutoffdate = stateQuarter.cutoffdate};
    recon.payees = quarterly::qtrinfoPayees(db, "PA");
    quarterly::postStateDifference(db, quarterly::StateRow::Unemployment, recon, wednesday);
}

/// A bill of 125.00 from the first payee by name, as AP transaction entry takes it; a deposit gets the first bank.
payables::ApEntry apEntry(const Database& db, payables::Kind kind)
{
    const Apcustmr payee = db.from(apcustmr)
                               .where(upper(col(&Apcustmr::code)) != payeekind::bankTwin)
                               .orderBy({&Apcustmr::name})
                               .first()
                               .value();
    payables::ApEntry entry = payables::openEntry(db, payee, wednesday);
    payables::chooseKind(entry, kind, wednesday);
    if (payables::settingOf(kind).deposit)
        payables::chooseBank(db, entry, db.from(cacct).orderBy({&Cacct::name}).first().value());
    entry.invoice = 4242;
    entry.amount = 125;
    return entry;
}

void postApEntry(Clerk& clerk)
{
    payables::postTransaction(clerk.db(), apEntry(clerk.db(), payables::Kind::DepositFromExpense), wednesday);
}

void writeTheApCheck(Clerk& clerk)
{
    payables::writeTheCheck(clerk.db(), apEntry(clerk.db(), payables::Kind::InvoiceReceived), wednesday);
}

/// A printed check to a vendor in the queue, beside the unprinted liability checks of the payroll.
void printApCheck(Clerk& clerk)
{
    const Database& db = clerk.db();
    const Apcustmr vendor = db.from(apcustmr)
                                .where(trimmed(col(&Apcustmr::code)) == Term(std::string()))
                                .where(col(&Apcustmr::ctype) != payeetype::deductions)
                                .orderBy({&Apcustmr::name})
                                .first()
                                .value();
    Acccheck check = checkTo(vendor, 125, wednesday, checkorigin::checkWriter);
    check.desc = checkmemo::checkWriter({"C-520", "OFFICE SUPPLIES", vendor.name, wednesday}, {{4242, 125}});
    check.cknumber = "9001";
    check.printit = true;
    db.insert(acccheck, check);
}

void postApChecks(Clerk& clerk)
{
    payables::postPrintedChecks(clerk.db(), payables::allBanks, wednesday);
}

/// The same on the entry's screen: the payee and the bank are the first rows of their pickers.
std::function<void(Driver&)> enterApBill(const char* kind)
{
    return [kind](Driver& ui) {
        ui.click("Choose the payee");
        ui.grid().doubleClick(0);
        ui.click(kind);
        if (payables::settingOf(payables::Kind::DepositFromExpense).caption == std::string(kind))
            ui.grid().doubleClick(0);
        ui.type("Invoice #", "4242");
        ui.type("Amount", "125.00");
    };
}

/// The journal made afresh up to the day, and every balance.
void createData(Clerk& clerk)
{
    Progress silent;
    const Lock lock = ledger::lockJournal(clerk.db());
    ledger::createData(clerk.db(), {.cutoff = wednesday, .currentStart = wednesday.firstOfMonth()}, true, silent);
}

/// A van that the ledger depreciates each month.
void addVan(Clerk& clerk)
{
    clerk.db().insert(asset, {.number = "10000001",
                              .name = "VAN",
                              .start = wednesday,
                              .lednum = "7500",
                              .ledname = "VEHICLES",
                              .cost = 2400,
                              .usemonths = 24,
                              .created = true});
}

/// The full rebuild with the month's depreciation, and every balance.
void fullTrialBalance(Clerk& clerk)
{
    Progress silent;
    ledger::trial::runGettbal(clerk.db(), wednesday, true, wednesday, silent);
}

/// The journal closed at the day, and the year's profit restated.
void closingTrialBalance(Clerk& clerk)
{
    Progress silent;
    ledger::trial::runGettgl(clerk.db(), wednesday, true, {Date(wednesday.year(), 1, 1), wednesday}, silent);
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

/// Staffers as a user may have typed them.
void lowerCaseStaffers(Clerk& clerk)
{
    clerk.db().from(joborder).update({{&Joborder::tookit, Term("pat")}});
}

void upperCaseStaffers(Clerk& clerk)
{
    profitability::upperCaseStaffers(clerk.db());
}

/// A mail-merge data set of the agency's first employees, all ticked.
screens::CurrentResult tickedEmployees(const Database& db)
{
    std::vector<std::vector<Value>> rows;
    db.from(premploy).limit(3).each([&](const Premploy& employee) {
        rows.push_back({true, employee.emp_number, employee.emp_name});
    });
    const auto folder = std::filesystem::temp_directory_path() / ("merge notes " + std::to_string(getpid()));
    screens::CurrentResult current;
    current.result->emplace(ResultFile::create(folder / "qbeemploy.db",
                                               {{.name = "ok", .kind = Kind::Flag},
                                                {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                               rows));
    return current;
}

void addMergeNotes(Clerk& clerk)
{
    const screens::CurrentResult current = tickedEmployees(clerk.db());
    documents::addMergeNotes(clerk.db(), **current.result, documents::NoteKind::Employee,
                             {"Spring letter", {}, "CLK", DateTime(wednesday, 9, 30)});
}

/// The first job order with people on it.
std::string offeredOrder(const Database& db)
{
    return db.from(prassign).orderBy({&Prassign::jobno}).first().value().jobno;
}

/// Its people have e-mail addresses, complete cell phones and a carrier with a gateway.
void reachTheAssigned(Clerk& clerk)
{
    const Database& db = clerk.db();
    for (const Prassign& assignment : db.from(prassign).where(&Prassign::jobno, offeredOrder(db)).all()) {
        const std::string number = assignment.emp_number;
        db.from(premploy)
            .where(&Premploy::emp_number, number)
            .update({{&Premploy::email, "e" + number + "@example.com"},
                     {&Premploy::phone2, "(814)555-" + number.substr(number.size() - 4)}});
        AddEmpInfo facts = extraFacts(db, number);
        facts.text2 = "AT&T";
        if (facts.rowId == 0)
            db.insert(add_emp_info, facts);
        else
            db.update(add_emp_info, facts);
    }
}

void offerJob(Clerk& clerk, documents::Channel channel)
{
    const Database& db = clerk.db();
    const Joborder order = db.find(joborder, &Joborder::jobno, offeredOrder(db)).value();
    const documents::OfferList rows = channel == documents::Channel::Email ? documents::emailOfferList(db, order.jobno)
                                                                           : documents::textOfferList(db, order.jobno);
    documents::logOffer(db, channel, rows,
                        {order.title, order.jobno, "Subject:Work\rBody:", "CLK", DateTime(wednesday, 9, 30)});
}

/// The job order's offer list, sent with a subject.
Way offerWay(ScreenKey<std::string> list)
{
    return {{},
            {"Send To Outlook"},
            {"Send", "Close"},
            [list](const Database& db) { return ScreenCall::to(list, offeredOrder(db), {}); },
            [](Driver& ui) { ui.type("SUBJECT", "Work"); }};
}

/// Two employees hold paycards that have not gone out.
void givePaycards(Clerk& clerk)
{
    for (const Premploy& employee : clerk.db().from(premploy).limit(2).all()) {
        AddEmpInfo facts = extraFacts(clerk.db(), employee.emp_number);
        facts.log1 = true;
        clerk.db().update(add_emp_info, facts);
    }
}

void markPaycardsSent(Clerk& clerk)
{
    std::vector<std::string> numbers;
    for (const directdeposit::CardHolder& holder : directdeposit::unsentHolders(clerk.db()))
        numbers.push_back(holder.emp_number);
    directdeposit::markSent(clerk.db(), numbers, wednesday);
}

/// The calling product has phoned everyone on file: every other person declined, the rest are interested.
void callEveryone(Clerk& clerk)
{
    static std::optional<CallServiceProduct> product;
    product.emplace();
    Progress silent;
    std::set<std::string> every;
    for (const Status& status : statuses)
        every.insert(status.code);
    outside::sendToCallService(clerk.db(), outside::connectCallService(clerk.db()),
                               {outside::CallMode::Employees, every}, silent);
    product->execute("UPDATE callservice SET lastcalled = '2026-06-23 10:00:00', available = id % 2, failed = 0");
}

void retrieveCalls(Clerk& clerk)
{
    Progress silent;
    outside::retrieveFromCallService(clerk.db(), outside::connectCallService(clerk.db()), "TES",
                                     DateTime(wednesday, 10, 0), silent);
}

/// The calculators earn an hour for every ten worked, so that everyone paid has hours to show.
void accrueHourly(Clerk& clerk)
{
    benefits::AccrualSettings settings;
    settings.hrs1stday = 10;
    settings.earned1 = 1;
    settings.reached1 = 9999;
    settings.then1 = false;
    for (const benefits::Kind kind : {benefits::Kind::Vacation, benefits::Kind::SickPay})
        benefits::saveSettings(clerk.db(), kind, settings);
}

void accrue(Clerk& clerk, const benefits::Calculator& calculator)
{
    benefits::AccrualSettings settings;
    benefits::restoreSettings(clerk.db(), calculator.kind, settings);
    benefits::calculate(clerk.db(), calculator, settings, wednesday);
}

/// The company's payroll account, where the posted AP check of printApCheck is drawn.
Cacct payrollBank(const Database& db)
{
    return db.find(cacct, &Cacct::number, std::string(readCompany(db).payacct)).value();
}

void voidApCheck(Clerk& clerk)
{
    const Cacct bank = payrollBank(clerk.db());
    for (const banking::RegisterRow& row : banking::registerRows(clerk.db(), bank.number))
        if (trimmed(row.cknumber) == "9001")
            banking::voidCheck(clerk.db(), bank, row);
}

/// A second checking account, to transfer to.
void openSavings(Clerk& clerk)
{
    clerk.db().insert(cacct, {.number = "2000", .name = "SAVINGS ACCOUNT", .lednum = "110"});
}

banking::BankEntry transferEntry()
{
    return {.code = "700",
            .codeText = "TRANSFER OUT",
            .ledger = {"2000", "SAVINGS ACCOUNT"},
            .amount = 125,
            .date = wednesday,
            .comment = "Same Office Bank Transfer"};
}

void transferToSavings(Clerk& clerk)
{
    banking::postTransfer(clerk.db(), payrollBank(clerk.db()), transferEntry());
}

void depositReceivedChecks(Clerk& clerk)
{
    std::vector<RowId> ticked;
    for (const Cashrecp& check : clerk.db().from(cashrecp).all())
        ticked.push_back(check.rowId);
    banking::depositChecks(clerk.db(), payrollBank(clerk.db()), ticked, wednesday);
}

ScreenCall onPayrollBank(ScreenKey<std::string> key, const Database& db)
{
    return ScreenCall::to(key, std::string(readCompany(db).payacct), {});
}

} // namespace

/// "Create W2 Data" of the history's year.
void createW2Data(Clerk& clerk)
{
    yearend::createW2Data(clerk.db(), yearend::proposedYear(clerk.db(), wednesday), yearend::W2Source::History);
}

/// "GENERATE W2 DISK" with the boxes as the screen opens.
void generateW2Disk(Clerk& clerk)
{
    yearend::generateW2Disk(clerk.db(), yearend::federalInputs(clerk.db(), wednesday));
}

/// The closing year's carry, which the new-year purge follows.
void carryTheYear(Clerk& clerk)
{
    yearend::carryYear(clerk.db());
}

/// What the purge does once the criteria are given: its locks, and the removal under them.
void purgeTheYear(Clerk& clerk)
{
    const std::optional<std::vector<Lock>> locks = yearend::lockForPurge(clerk.db());
    if (!locks)
        throw InUse("Sorry data cannot be purged at this time", "One Or More Files Are In Use!!!");
    yearend::purgeYear(clerk.db(), yearend::newYearCriteria(), DateTime(wednesday, 10));
}

/// The web applicant service has one application ready.
void readyWebApplication(Clerk& clerk)
{
    WebApplicantService::instance().serve(clerk.db());
}

void importWebApplication(Clerk& clerk)
{
    Progress quiet;
    Clock clock;
    clock.set(DateTime(wednesday, 10));
    outside::importApplicants(
        clerk.db(), outside::cutDownload(outside::currentForm(), WebApplicantService::oneApplicant),
        outside::ImportStyle::Current, "TES", clock, [](const std::string&) { return true; }, quiet);
}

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
        {.name = "EmployeeNumber",
         .preparation = {addIdleApplicant},
         .press = renumberApplicant,
         .way = {screens::chgssn,
                 {},
                 {"Ok"},
                 {},
                 [](Driver& ui) {
                     ui.type("Enter Old SSN#", idleApplicant);
                     ui.type("Enter New SSN#", "123450077");
                 }},
         .writes = {"premploy", "premplo2", "prcontac", "pallskill"}},
        {.name = "ApplicantPurge",
         .preparation = {addIdleApplicant},
         .press = purgeApplicants,
         .way = {screens::purgenew, {"OK"}, {"Continue", "Close", "Cancel"}},
         .writes = {"premploy", "premplo2", "prcontac", "pallskill"}},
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
        {.name = "ApDeposit",
         .press = postApEntry,
         .way = {screens::apinppay, {}, {"Post Transaction", "OK"}, {}, enterApBill("Deposit From Expense")},
         .writes = {"apsnpsht", "aptrans"}},
        {.name = "WriteTheApCheck",
         .preparation = {writeTheApCheck},
         .press = writeTheApCheck,
         .way = {screens::apinppay, {}, {"Write The Check", "OK"}, {}, enterApBill("Invoice Received")},
         .writes = {"aptrans", "acccheck"}},
        {.name = "CreateData",
         .preparation = {post, calculate, print, bill},
         .press = createData,
         .way = {screens::plcalc, {}, {"Create Data", "Done", "OK"}},
         .writes = {"gj", "gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "ManualEntry",
         .press = postManualEntry,
         .way = {screens::mgjcre, {}, {"Post this Transaction", "OK"}, {}, keyManualEntry},
         .writes = {"gjadj"}},
        {.name = "StafferNames",
         .preparation = {lowerCaseStaffers},
         .press = upperCaseStaffers,
         .way = {screens::dogmgp, {}, {"OK"}},
         .writes = {"joborder"}},
        {.name = "MergeNotes",
         .press = addMergeNotes,
         .way = {{},
                 {},
                 {"Create Employee MSG", "OK", "OK", "Cancel"},
                 [](const Database& db) {
                     const screens::CurrentResult current = tickedEmployees(db);
                     return ScreenCall::to(screens::mailgrid, current, {});
                 }},
         .writes = {"prcontac"}},
        {.name = "CallResults",
         .preparation = {callEveryone},
         .press = retrieveCalls,
         .way = {screens::callservice, {}, {"Retrieve Data From Call Service", "Cancel", "OK"}},
         .writes = {"prcontac", "premploy"},
         .lock = &outside::callServiceLock},
        {.name = "WebApplicantImport",
         .preparation = {readyWebApplication},
         .press = importWebApplication,
         .way = {screens::talvsweb_dl, {}, {"Download Prepared Applications", "OK"}},
         .writes = {"premploy", "pradmin", "premplo2", "pallskill", "prcontac", "prcity"},
         .lock = &outside::webDownloadLock},
        {.name = "PaycardsSent",
         .preparation = {givePaycards},
         .press = markPaycardsSent,
         .way = {screens::instant_cardsend, {}, {"Create File", "OK", "OK"}},
         .writes = {"add_emp_info"}},
        {.name = "VacationAccrual",
         .preparation = {accrueHourly},
         .press =
             [](Clerk& clerk) {
                 accrue(clerk, {benefits::Kind::Vacation, benefits::Reach::Everyone, {}});
             },
         .way = {screens::figvac, {}, {"Calculate", "OK"}},
         .writes = {"benefit"}},
        {.name = "BatchSickPayAccrual",
         .preparation = {accrueHourly, post, calculate},
         .press =
             [](Clerk& clerk) {
                 accrue(clerk, {benefits::Kind::SickPay, benefits::Reach::Batch, {}});
             },
         .way = {screens::payfigsick, {}, {"Calculate", "OK"}},
         .writes = {"benefit"}},
        {.name = "QuarterCheckCount",
         .preparation = {rebuildQuarter},
         .press = countQuarterChecks,
         .way = {screens::quarter, {}, {"Print Federal Quarterly Report", "Cancel"}},
         .writes = {"sq"}},
        {.name = "QuarterReconciliation",
         .preparation = {readyReconciliation},
         .press = reconcileUnemployment,
         .way = {screens::quarter, {"Print Federal Quarterly Report", "Screen"}, {"Unemploy Tran", "Done"}},
         .writes = {"aptrans"}},
        {.name = "ApChecks",
         .preparation = {printApCheck},
         .press = postApChecks,
         .way = {screens::pachecks, {}, {"APPEND PRINTED CHECKS TO PAYABLE HISTORY", "OK"}},
         .writes = {"apsnpsht", "aptrans", "acccheck"},
         .lock = &payables::bankRegisterLock},
        {.name = "StateQuarterReconciliation",
         .preparation = {readyStateReconciliation},
         .press = reconcileStateUnemployment,
         .way = {.screen = {},
                 .approach = {},
                 .button = {"Unemploy Tran", "Done"},
                 .call = [](const Database&) { return ScreenCall::to(screens::qrecscrs, stateQuarter, {}); }},
         .writes = {"aptrans"}},
        {.name = "FullTrialBalance",
         .preparation = {post, calculate, print, bill, addVan},
         .press = fullTrialBalance,
         .way = {screens::gettbal, {}, {"OK", "Done", "Cancel"}},
         .writes = {"gj", "gl", "gjadj", "asset"},
         .lock = &ledger::generalJournalLock},
        {.name = "ClosingTrialBalance",
         .preparation = {post, calculate, print, bill},
         .press = closingTrialBalance,
         .way = {screens::gettgl, {}, {"Done", "OK", "OK", "Cancel"}},
         .writes = {"gj", "gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "LineByLineBalances",
         .preparation = {post, calculate, print, bill, createData},
         .press = [](Clerk& clerk) { ledger::trial::runGlrecre(clerk.db(), wednesday); },
         .way = {{}, {}, {}, [](const Database&) { return ScreenCall::to(screens::glrecre, wednesday, {}); }},
         .writes = {"gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "NewAsset",
         .press =
             [](Clerk& clerk) {
                 Random random(42); // the same number in every run, for the comparisons
                 ledger::addAsset(clerk.db(), random, wednesday);
             },
         .way = {screens::asset, {}, {"Add", "OK"}},
         .writes = {"asset"}},
        {.name = "OwnersEquity",
         .preparation = {post, calculate, print, bill, createData},
         .press =
             [](Clerk& clerk) {
                 std::vector<Gl> chart;
                 ledger::closeIntoEquity(clerk.db(), 0, chart);
             },
         .way = {screens::getequ, {}, {"OK", "OK", "Cancel"}}, // the sample's drawing 9000 has no equity 4000
         .writes = {"gl"}},
        {.name = "JobOfferEmail",
         .preparation = {reachTheAssigned},
         .press = [](Clerk& clerk) { offerJob(clerk, documents::Channel::Email); },
         .way = offerWay(screens::email_job_list),
         .writes = {"prcontac", "prassign"}},
        {.name = "JobOfferText",
         .preparation = {reachTheAssigned},
         .press = [](Clerk& clerk) { offerJob(clerk, documents::Channel::Text); },
         .way = offerWay(screens::text_job_list),
         .writes = {"prcontac", "prassign"}},
        {.name = "CarrierAdded",
         .press = [](Clerk& clerk) { documents::addCarrier(clerk.db()); },
         .way = {screens::mod_cellphone, {}, {"Add", "OK"}},
         .writes = {"cellphone"}},
        {.name = "ApCheckVoid",
         .preparation = {printApCheck, postApChecks},
         .press = voidApCheck,
         .way = {{},
                 {},
                 {"Void", "OK"},
                 [](const Database& db) { return onPayrollBank(screens::cktrans, db); },
                 [](Driver& ui) { ui.grid().click(ui.grid().rowOf("9001")); }},
         .writes = {"aptrans", "voidapck", "apvdhist"},
         .lock = &payables::bankRegisterLock},
        {.name = "BankTransfer",
         .preparation = {openSavings},
         .press = transferToSavings,
         .way = {{},
                 {"Same Office Bank Transfer", "Select Transcode"},
                 {"Post & Exit"},
                 [](const Database& db) { return onPayrollBank(screens::bkmisc, db); },
                 [](Driver& ui) {
                     ui.pick("TRANSFER OUT");
                     ui.click("Select Receiving Bank");
                     ui.pick("SAVINGS ACCOUNT");
                     ui.type("Amount", "125.00");
                 }},
         .writes = {"apsnpsht"}},
        {.name = "DepositFromChecks",
         .preparation = {saveBatch, postSavedBatch},
         .press = depositReceivedChecks,
         .way = {{},
                 {"Deposit from Checks", "Done", "All"},
                 {"Close"},
                 [](const Database& db) { return onPayrollBank(screens::bkmisc, db); }},
         .writes = {"cashdep", "apsnpsht"},
         .lock = &banking::depositLock},
        {.name = "YearEndCarry",
         .press = carryTheYear,
         .way = {screens::yearend1, {}, {"Yearly Employee Purge", "OK", "Cancel"}}, // the criteria's Cancel
         .writes = {"prskill", "premploy", "prevpay"}},
        {.name = "NewYearPurge",
         .preparation = {carryTheYear},
         .press = purgeTheYear,
         .way = {screens::yearend1, {"Yearly Employee Purge", "OK"}, {"Continue", "OK"}}, // the sample purges nobody
         .writes = {"prsnpsht", "sy"},
         .lock = &yearend::newYearPurgeLock},
        {.name = "CreateW2Data",
         .press = createW2Data,
         .way = {screens::magw201fd, {}, {"Create W2 Data"}},
         .writes = {"w2tot", "w2data2001"}},
        {.name = "FederalW2File",
         .preparation = {createW2Data},
         .press = generateW2Disk,
         .way = {screens::w2fed, {}, {"GENERATE W2 DISK"}},
         .writes = {"w2report", "w2tot"},
         .lock = &yearend::w2FileLock},
    };
}

} // namespace talvs::nothing_lost
