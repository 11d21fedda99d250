#include "sample/back_office.h"

#include "banking/entries.h"
#include "banking/reconciliation.h"
#include "benefits/calculation.h"
#include "benefits/saved_settings.h"
#include "checkrun/period_totals.h"
#include "data/ap_checks.h"
#include "data/ar_payments.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/callbacks.h"
#include "data/checks.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/direct_deposit.h"
#include "data/employees.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "directdeposit/paycards.h"
#include "documents/merge_notes.h"
#include "documents/results.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "ledger/trial.h"
#include "payables/check_queue.h"
#include "payables/entry.h"
#include "payables/invoice_selection.h"
#include "payables/payees.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/reconciliation.h"
#include "quarterly/registers.h"
#include "quarterly/state_reconciliation.h"
#include "sample/company.h"
#include "sample/trades.h"

namespace talvs::sample {
namespace {

/// A vendor of the office and what it bills each month.
struct Vendor {
    const char* name;
    const char* expense; // its own account in the chart
    Decimal monthly;     // the usual bill
    int spread;          // how many dollars a month's bill may differ from it
    int terms;           // days to pay
};

constexpr std::array vendors{
    Vendor{"HARBOR VIEW PROPERTIES", "5210", 2'150, 0, 10},
    Vendor{"KEYSTONE TELEPHONE", "5250", 286.40_d, 40, 20},
    Vendor{"OFFICE SUPPLY DEPOT", "5220", 180, 120, 30},
    Vendor{"MUTUAL LIABILITY INSURANCE", "5260", 412, 0, 30},
};
const Vendor& supplier = vendors[2];

/// The accounts that the sample's bookkeeping uses beyond the starter chart.
std::vector<Gl> ownAccounts()
{
    return {
        {.glno = "5250", .name = "TELEPHONE", .gltype = "EXPENSE", .classtype = "5200", .seq = "60"},
        {.glno = "5260", .name = "INSURANCE", .gltype = "EXPENSE", .classtype = "5200", .seq = "60"},
        {.glno = "3400",
         .name = "WORKERS COMPENSATION PAYABLE",
         .gltype = "LIABILITIES",
         .classtype = "3000",
         .seq = "20"},
        {.glno = "6500",
         .name = "DEPRECIATION - FURNITURE AND EQUIPMENT",
         .gltype = "DEPRECIATION",
         .classtype = "6100",
         .seq = "70"},
        {.glno = "2500",
         .name = "ACCUM DEPRECIATION - FURNITURE/EQUIPMENT",
         .gltype = "ACCUMULATED DEPRECIATION",
         .classtype = "20",
         .seq = "15"},
    };
}

/// Bought on account from the office supplier on the first day of the books.
struct Purchase {
    const char* name;
    Decimal cost;
    int months; // of use
};
constexpr std::array purchases{Purchase{"DESKS AND CHAIRS", 3'600, 60}, Purchase{"COMPUTERS AND PRINTER", 4'200, 36}};
constexpr auto furniture = "7500";

constexpr auto bankCharges = "5230";
constexpr auto interestIncome = "8100";
constexpr auto workersComp = "5040";
constexpr auto workersCompPayable = "3400";
/// The premium that the agency sets aside on each dollar of pay.
constexpr Decimal workersCompRate = 0.03_d;

std::string accountName(const Database& db, const std::string& number)
{
    return db.find(gl, &Gl::glno, number).value_or(Gl{}).name;
}

} // namespace

BackOffice::BackOffice(Founding& founding) : founding_(founding), db_(founding.db), invent_(founding.today.serial()) {}

void BackOffice::open()
{
    std::vector<Gl> chart = ownAccounts();
    db_.insertAll(gl, chart);
    const Prclient company = readCompany(db_);
    const Town& town = towns().front();
    Random random(founding_.today.serial());
    for (const Vendor& vendor : vendors) {
        Apcustmr payee = payables::addPayee(db_, random, founding_.booksOpened);
        payee.name = vendor.name;
        payee.address1 = invent_.street();
        payee.city = town.name;
        payee.state = town.state;
        payee.zipcode = town.zip;
        payee.cname1 = invent_.person().natural();
        payee.cphone1 = invent_.phone(town);
        payee.acctno = std::to_string(invent_.between(100'000, 999'999));
        payee.ctype = payeetype::ordinary;
        payee.due = payee.netdays = vendor.terms;
        payee.bank_acct = company.payacct;
        payee.bank_name = company.payname;
        payee.lednum = vendor.expense;
        payee.ledname = accountName(db_, vendor.expense);
        payee.llednum = accounts::payable;
        payee.lledname = accountName(db_, accounts::payable);
        db_.update(apcustmr, payee);
    }

    choosePayeesOfTheQuarter();

    const Apcustmr office = db_.find(apcustmr, &Apcustmr::name, std::string(supplier.name)).value();
    for (const Purchase& purchase : purchases) {
        payables::ApEntry entry = payables::openEntry(db_, office, founding_.booksOpened);
        payables::chooseKind(entry, payables::Kind::PurchaseAsset, founding_.booksOpened);
        payables::chooseLedger(db_, entry, {furniture, accountName(db_, furniture)});
        entry.invoice = invent_.between(10'000, 99'999);
        entry.amount = purchase.cost;
        entry.comment = purchase.name;
        payables::postTransaction(db_, entry, founding_.booksOpened);
        db_.insert(asset, {.number = std::to_string(invent_.between(10'000'000, 99'999'999)),
                           .name = purchase.name,
                           .start = founding_.booksOpened,
                           .lednum = furniture,
                           .ledname = accountName(db_, furniture),
                           .cost = purchase.cost,
                           .usemonths = purchase.months,
                           .created = true});
    }
}

void BackOffice::afterWeek(const PayDates& week, const std::optional<PayDates>& next)
{
    const Date payday = week.checkDate;
    const Cacct bank = db_.find(cacct, &Cacct::number, std::string(readCompany(db_).payacct)).value();
    std::vector<RowId> received;
    for (const Cashrecp& check : db_.from(cashrecp).all())
        received.push_back(check.rowId);
    if (!received.empty())
        banking::depositChecks(db_, bank, received, payday);

    const bool newMonth = !lastPayday_ || lastPayday_->month() != payday.month();
    if (newMonth && lastPayday_) {
        const Date ending = payday.firstOfMonth() - 1;
        payBills(payday);
        accrueWorkersComp(lastPayday_->firstOfMonth(), ending);
        reconcile(ending, payday);
        depreciate(ending);
    }
    if (newMonth)
        enterBills(payday);
    if (next && next->checkDate.quarter() != payday.quarter() && next->checkDate.year() == payday.year())
        closeQuarter(payday);
    lastPayday_ = payday;
}

void BackOffice::close()
{
    Progress silent;
    const Lock lock = ledger::lockJournal(db_);
    ledger::createData(db_, {.cutoff = founding_.today, .currentStart = founding_.today.firstOfMonth()}, true, silent);
}

/// Each vendor's bill of the month, as AP transaction entry posts it.
void BackOffice::enterBills(Date day)
{
    for (const Vendor& vendor : vendors) {
        const Apcustmr payee = db_.find(apcustmr, &Apcustmr::name, std::string(vendor.name)).value();
        payables::ApEntry entry = payables::openEntry(db_, payee, day);
        payables::chooseKind(entry, payables::Kind::InvoiceReceived, day);
        entry.invoice = invent_.between(10'000, 99'999);
        entry.amount = vendor.monthly + Decimal(invent_.between(-vendor.spread, vendor.spread));
        payables::postTransaction(db_, entry, day);
    }
}

/// The check writer pays every vendor's open invoices; then the whole queue, the payroll's tax and deduction checks
/// with them, is printed and posted.
void BackOffice::payBills(Date day)
{
    for (const payables::CheckPayee& payee : payables::checkPayees(db_)) {
        if (payee.payee.ctype != payeetype::ordinary || !isBlank(payee.payee.code))
            continue;
        payables::InvoiceSelection selection = payables::InvoiceSelection::of(db_, payee.payee.number);
        selection.payAll();
        payables::writeCheck(db_, payee, selection, day);
    }
    payables::ApCheckPrint print = payables::ApCheckPrint::unprinted(db_, payables::allBanks, nextApCheck_, day);
    if (print.empty())
        return;
    nextApCheck_ = print.nextNumber();
    print.record(Printed::OnPaper);
    payables::postPrintedChecks(db_, payables::allBanks, day);
}

/// The month's statement: everything through the ending clears but the checks of its last three days, and the
/// bank adds its interest and charges.
void BackOffice::reconcile(Date ending, Date day)
{
    const std::string account = readCompany(db_).payacct;
    banking::ReconLists lists = banking::gatherItems(db_, account, ending);
    for (banking::ReconItem& item : lists.deposits)
        item.ok = true;
    for (banking::ReconItem& item : lists.checks)
        item.ok = ending - item.date >= 3;
    banking::postReconciliation(db_, lists,
                                {.account = account,
                                 .ending = ending,
                                 .interest = 0.01_d * invent_.between(150, 900),
                                 .service = 18,
                                 .interestAccount = {interestIncome, accountName(db_, interestIncome)},
                                 .serviceAccount = {bankCharges, accountName(db_, bankCharges)}},
                                day);
}

/// The full trial balance at the month's end, which takes the month's depreciation.
void BackOffice::depreciate(Date ending)
{
    Progress silent;
    const Lock lock = ledger::lockJournal(db_);
    ledger::trial::runGettbal(db_, ending, true, ending, silent);
}

/// A manual journal entry of the workers' compensation premium on the month's pay.
void BackOffice::accrueWorkersComp(Date from, Date to)
{
    const Decimal pay = db_.from(prsnpsht)
                            .where(col(&Check::snp_ckdate) >= Term(from))
                            .where(col(&Check::snp_ckdate) <= Term(to))
                            .sum(&Check::snp_gross);
    if (pay <= 0)
        return;
    ledger::ManualEntry entry{.date = to, .debitText = "WORKERS COMP PREMIUM", .creditText = "WORKERS COMP PREMIUM"};
    entry.debits[0] = {workersComp, accountName(db_, workersComp), (pay * workersCompRate).rounded(2)};
    entry.credits[0] = {workersCompPayable, accountName(db_, workersCompPayable), entry.debits[0].amount};
    ledger::postEntry(db_, entry);
}

/// The payees of the federal and state quarterly reconciliations, as the office picks them once.
void BackOffice::choosePayeesOfTheQuarter()
{
    quarterly::ReconPayees payees = quarterly::savedPayees(db_);
    const std::array<const char*, 4> numbers{"1000000001", "1000000002", "1000000003", "1000000004"};
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        if (const auto payee = db_.find(apcustmr, &Apcustmr::number, std::string(numbers[row])))
            payees.rows[row] = {payee->number, payee->name};
    }
    quarterly::savePayees(db_, payees);
    for (const auto& [state, row, number] :
         {std::tuple(tax::flatState, quarterly::StateRow::Withholding, "1000000011"),
          std::tuple(tax::flatState, quarterly::StateRow::Unemployment, "1000000014")}) {
        if (const auto payee = db_.find(apcustmr, &Apcustmr::number, std::string(number)))
            quarterly::saveQtrinfoPayee(db_, state, row, {payee->number, payee->name});
    }
}

/// The quarter's totals and check counts, and the federal reconciliation's differences posted to their payees.
void BackOffice::closeQuarter(Date lastPayday)
{
    Progress silent;
    const int quarter = lastPayday.quarter();
    checkrun::rebuildTotals(db_, quarter, quarterly::lastMonthOf(std::to_string(quarter)), silent);
    quarterly::getnowks(db_);

    const quarterly::FederalRates rates = quarterly::federalRates(db_);
    const quarterly::FederalQuarter federal = quarterly::federalQuarter(
        db_, rates.m_ficlmt.value_or(0), rates.m_ficarate.value_or(0), rates.mmedrate.value_or(0));
    const quarterly::Reconciliation recon{.liabilities = federal.liabilities,
                                          .mwhqtr = federal.mwhqtr,
                                          .myyear = federal.myyear,
                                          .whmeth = readCompany(db_).fedeposit,
                                          .payees = quarterly::savedPayees(db_)};
    const Date quarterEnd = lastPayday.lastOfMonth();
    for (const quarterly::ReconRow row : quarterly::reconRows)
        quarterly::postDifference(db_, row, recon, quarterEnd);
}

} // namespace talvs::sample

namespace talvs::sample {
namespace {

/// Everyone in the office who keeps a diary; the sample's own administrator when no user is on file.
std::vector<std::string> staffInitials(const Founding& founding)
{
    std::vector<std::string> initials;
    for (const Datadict& user : founding.users)
        if (!isBlank(user.intial))
            initials.push_back(user.intial);
    if (initials.empty())
        initials.push_back(administratorInitials);
    return initials;
}

/// An hour of the day as the diary keeps it: "09" for nine in the morning, "02" for two in the afternoon.
std::string twelveHour(int hour)
{
    const int shown = hour > 12 ? hour - 12 : hour;
    return (shown < 10 ? "0" : "") + std::to_string(shown);
}

/// The appointments and tasks of each user in the weeks around today, some tasks already done.
void addDiary(Founding& founding)
{
    constexpr std::array appointments{
        "INTERVIEW: WAREHOUSE APPLICANTS", "VISIT A CLIENT'S NEW SITE", "STAFF MEETING",
        "SAFETY TRAINING, NEW HIRES",      "LUNCH WITH A PROSPECT",     "REVIEW OPEN ORDERS"};
    constexpr std::array tasks{"CALL BACK LATE TIMECARDS", "MAIL W4 FORMS TO NEW HIRES", "CHECK I9 EXPIRATIONS",
                               "ORDER SAFETY VESTS",       "UPDATE CLIENT RATES",        "FILE DRUG SCREEN RESULTS"};
    Inventor& invent = founding.invent;
    for (const std::string& initials : staffInitials(founding)) {
        for (int day = -7; day <= 14; day += invent.between(1, 3)) {
            const Date date = founding.today + day;
            if (date.weekday() == Weekday::Saturday || date.weekday() == Weekday::Sunday)
                continue;
            const int hour = invent.between(8, 16);
            const std::string minutes = invent.chance(50) ? ":00" : ":30";
            founding.db.insert(apptstaf, {.date = date,
                                          .intial = initials,
                                          .starthr = twelveHour(hour) + minutes,
                                          .ampm = hour >= 12 ? "P" : "A",
                                          .endhr = twelveHour(hour + 1) + minutes,
                                          .comment = invent.oneOf(appointments)});
            founding.db.insert(taskstaf, {.date = date,
                                          .intial = initials,
                                          .comment = invent.oneOf(tasks),
                                          .done = day < 0 && invent.chance(70)});
        }
    }
}

/// The day itself on a weekday, or the nearest weekday in the direction given (1 or -1).
Date workday(Date day, int direction)
{
    while (day.weekday() == Weekday::Saturday || day.weekday() == Weekday::Sunday)
        day += direction;
    return day;
}

/// A call to each vendor, with a date to call again.
void addPayeeCallbacks(Founding& founding)
{
    for (const Vendor& vendor : vendors) {
        const Apcustmr payee = founding.db.find(apcustmr, &Apcustmr::name, std::string(vendor.name)).value();
        const DateTime moment =
            founding.invent.duringOfficeHours(workday(founding.today - founding.invent.between(1, 10), -1));
        founding.db.insert(apcontac, {.number = payee.number,
                                      .date = moment.date(),
                                      .ctime = moment.text("HH:mm:ss"),
                                      .action = "Asked for a statement of the account.",
                                      .intial = founding.someUser().intial,
                                      .callback = workday(founding.today + founding.invent.between(1, 14), 1),
                                      .g_p = true});
    }
}

/// Calls to some of the people at work, each with a day to call them again.
void addEmployeeCallbacks(Founding& founding)
{
    constexpr std::array notes{"Asked about more hours next week.", "Will bring in the signed safety sheet.",
                               "Wants to know about the day shift.", "Left a message about the new assignment."};
    const Database& db = founding.db;
    std::vector<Prcontac> contacts;
    for (const Prassign& placed : db.from(prassign).where(&Prassign::emp_status, "CON").orderBy({}).all()) {
        if (!founding.invent.chance(30))
            continue;
        const DateTime moment =
            founding.invent.duringOfficeHours(workday(founding.today - founding.invent.between(1, 5), -1));
        Prcontac contact =
            employeeContact(placed.emp_number, moment, founding.someUser().intial, founding.invent.oneOf(notes));
        contact.callback =
            contacts.empty() ? founding.today : workday(founding.today + founding.invent.between(1, 7), 1);
        contacts.push_back(std::move(contact));
    }
    db.insertAll(prcontac, contacts);
}

/// Vacation and sick hours earned on every hour worked, as the accrual screens calculate them.
void accrueBenefits(Founding& founding)
{
    benefits::AccrualSettings settings;
    settings.hrs1stday = 40;
    settings.earned1 = 1;
    settings.reached1 = 9999;
    settings.then1 = false;
    settings.hrstorequal = 0;
    for (const benefits::Kind kind : {benefits::Kind::Vacation, benefits::Kind::SickPay}) {
        benefits::saveSettings(founding.db, kind, settings);
        benefits::calculate(founding.db, {kind, benefits::Reach::Everyone, {}}, settings, founding.today);
    }
}

/// A few people at work who have no bank account are paid on cards; the cards of all but the last have gone out.
void issuePaycards(Founding& founding)
{
    const Database& db = founding.db;
    const auto atWork = db.from(prassign).where(&Prassign::emp_status, "CON").distinct(&Prassign::emp_number);
    std::vector<Premploy> holders = db.from(premploy)
                                        .where(col(&Premploy::emp_number).in(atWork))
                                        .where(!col(&Premploy::emp_pay))
                                        .orderBy({&Premploy::emp_name})
                                        .limit(3)
                                        .all();
    db.transaction([&] {
        for (Premploy& holder : holders) {
            const BankAccount card = founding.invent.bankAccount();
            holder.accttype = accounttype::checking;
            holder.bankname = "PAYCARD - " + card.bank;
            holder.trnum = card.routing;
            holder.trcheck = card.checkDigit;
            holder.bankacct = card.number;
            db.update(
                premploy, holder,
                {&Premploy::accttype, &Premploy::bankname, &Premploy::trnum, &Premploy::trcheck, &Premploy::bankacct});
            AddEmpInfo facts = extraFacts(db, holder.emp_number);
            facts.emp_number = holder.emp_number;
            facts.log1 = true;
            if (facts.rowId == 0)
                db.insert(add_emp_info, facts);
            else
                db.update(add_emp_info, facts);
        }
    });
    std::vector<std::string> sent;
    for (const directdeposit::CardHolder& holder : directdeposit::unsentHolders(db))
        sent.push_back(holder.emp_number);
    if (!sent.empty())
        sent.pop_back();
    directdeposit::markSent(db, sent, founding.today - 7);
}

/// Queries that the office runs often, saved where every workstation finds them.
void saveQueries(const std::filesystem::path& folder)
{
    makeFolder(folder);
    documents::writeSavedQuery(folder / "Billed by client.sql",
                               {.fields = "number, c_name, sum(amount) AS billed",
                                .groupBy = "number, c_name",
                                .orderBy = "billed DESC",
                                .tables = "artrans",
                                .where = "transcode = \"500\" and transdate >= sdate and transdate <= fdate",
                                .outputTo = "billed"});
    documents::writeSavedQuery(folder / "Hours by employee.sql",
                               {.fields = "employee, sum(units) AS hours, sum(units * payrate) AS pay",
                                .groupBy = "employee",
                                .orderBy = "hours DESC",
                                .tables = "postback",
                                .where = "wkenddate >= sdate and wkenddate <= fdate",
                                .outputTo = "hours"});
    documents::writeSavedQuery(folder / "Employees by city.sql",
                               {.fields = "emp_number AS ssn, emp_name, emp_city, emp_phone",
                                .orderBy = "emp_city, emp_name",
                                .tables = "premploy",
                                .outputTo = "bycity"});
}

/// The letter to everyone at work about the holidays: its data set, and a note on each one's contact log.
void mergeHolidayLetter(Founding& founding, const std::filesystem::path& folder)
{
    const Database& db = founding.db;
    std::vector<std::vector<Value>> rows;
    for (const Prassign& placed : db.from(prassign).where(&Prassign::emp_status, "CON").all())
        rows.push_back({true, placed.emp_number, employeeName(db, placed.emp_number)});
    if (rows.empty())
        return;
    const ResultFile letters = ResultFile::create(folder / "holiday_letter.mrg",
                                                  {{.name = "ok", .kind = Kind::Flag},
                                                   {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                   {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                                  rows);
    documents::addMergeNotes(db, letters, documents::NoteKind::Employee,
                             {"Holiday schedule letter",
                              {},
                              founding.someUser().intial,
                              founding.invent.duringOfficeHours(founding.today - 3)});
}

} // namespace

void fillOfficeDiary(Founding& founding)
{
    addDiary(founding);
    addPayeeCallbacks(founding);
    addEmployeeCallbacks(founding);
    accrueBenefits(founding);
    issuePaycards(founding);
    const std::filesystem::path documentsFolder = founding.db.directory() / "Documents";
    saveQueries(documentsFolder / "Queries");
    mergeHolidayLetter(founding, documentsFolder);
}

} // namespace talvs::sample
