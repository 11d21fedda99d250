/*
 * Plays the office's bookkeeping around the sample's payroll weeks. open lays down accounts,
 * vendors, reconciliation payees and the first assets; afterWeek then deposits receipts and, when
 * a payday falls in a new month, finishes the old month and enters the new bills; close rebuilds
 * the ledger data. The calls must come in that order, with the weeks in date order, because
 * lastPayday_ decides when a month turns and nextApCheck_ carries the check numbers on. The
 * inventor's draws are shared too, so an added draw changes the values invented after it.
 */
#include "sample/back_office.h"

#include "banking/entries.h"
#include "banking/reconciliation.h"
#include "checkrun/period_totals.h"
#include "data/ap_checks.h"
#include "data/ar_payments.h"
#include "data/banking.h"
#include "data/checks.h"
#include "data/company.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "ledger/trial.h"
#include "payables/check_queue.h"
#include "payables/entry.h"
#include "payables/invoice_selection.h"
#include "payables/payees.h"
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
// Refers to the table by position, so reordering the vendors would make another one the seller of
// the desks and computers.
const Vendor& supplier = vendors[2];

/// The accounts that the sample's bookkeeping uses beyond the starter chart.
std::vector<Gl> ownAccounts()
{
    // Inserted before anything looks up account names: the telephone and insurance vendors and the
    // workers' compensation entry use three of these numbers.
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

// An account that is not on file gives an empty name instead of an error.
std::string accountName(const Database& db, const std::string& number)
{
    return db.find(gl, &Gl::glno, number).value_or(Gl{}).name;
}

} // namespace

// Seeded with the day's serial number, so the same day repeats the same invented details.
BackOffice::BackOffice(Founding& founding) : founding_(founding), db_(founding.db), invent_(founding.today.serial()) {}

std::vector<std::string> vendorNames()
{
    std::vector<std::string> names;
    for (const Vendor& vendor : vendors)
        names.emplace_back(vendor.name);
    return names;
}

void BackOffice::open()
{
    std::vector<Gl> chart = ownAccounts();
    db_.insertAll(gl, chart);
    const Prclient company = readCompany(db_);
    const Town& town = towns().front();
    Random random(founding_.today.serial());
    for (const Vendor& vendor : vendors) {
        // The payee is already stored when addPayee returns; the fields are filled in here and
        // written back by the update at the end of the loop.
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
        // Both fields carry the vendor's terms, so they must change together.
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

    // Finds the supplier by the name that the loop above stored; value() throws if no such payee
    // exists.
    const Apcustmr office = db_.find(apcustmr, &Apcustmr::name, std::string(supplier.name)).value();
    // Each purchase goes in twice at the same cost: as a payable owed to the supplier and as an
    // asset row with its months of use. Both name the furniture account, so the two records agree.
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
    // Takes whatever receipts are on file at this moment, with no check of their dates, and
    // deposits them together on the payday. With none, no deposit is made.
    std::vector<RowId> received;
    for (const Cashrecp& check : db_.from(cashrecp).all())
        received.push_back(check.rowId);
    if (!received.empty())
        banking::depositChecks(db_, bank, received, payday);

    // The first week counts as a new month, so bills are entered, but it has no earlier month to
    // finish. Months are compared without the year, which works because fillAgency passes weeks of
    // one year.
    const bool newMonth = !lastPayday_ || lastPayday_->month() != payday.month();
    if (newMonth && lastPayday_) {
        // With paydays on January 30 and February 6, the ending is January 31, the day before
        // February 1. The accrual and the depreciation carry that date, while the bills are paid
        // on February 6. The trial balance comes last, after the accrual and the reconciliation
        // are posted. The month of the final payday is not finished this way, since no later
        // payday follows it.
        const Date ending = payday.firstOfMonth() - 1;
        payBills(payday);
        accrueWorkersComp(lastPayday_->firstOfMonth(), ending);
        reconcile(ending, payday);
        depreciate(ending);
    }
    // Entered after payBills, so a new bill waits for the next month's check run instead of being
    // paid on the day it arrives.
    if (newMonth)
        enterBills(payday);
    // A quarter closes on its last payday, known from the next one: March 27 followed by April 3
    // closes the first quarter. A next payday in another year, or none, leaves the quarter open.
    if (next && next->checkDate.quarter() != payday.quarter() && next->checkDate.year() == payday.year())
        closeQuarter(payday);
    lastPayday_ = payday;
}

void BackOffice::close()
{
    Progress silent;
    // The named variable holds the journal's locks until the function returns, so they cover the
    // whole rebuild.
    const std::vector<Lock> locks = ledger::lockJournalToRebuild(db_);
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
        // The bill moves from the usual amount in whole dollars: 286.40 with a spread of 40 stays
        // within 246.40 and 326.40, and a spread of 0 leaves it unchanged.
        entry.amount = vendor.monthly + Decimal(invent_.between(-vendor.spread, vendor.spread));
        payables::postTransaction(db_, entry, day);
    }
}

/// The check writer pays every vendor's open invoices; then the whole queue, the payroll's tax and deduction checks
/// with them, is printed and posted.
void BackOffice::payBills(Date day)
{
    for (const payables::CheckPayee& payee : payables::checkPayees(db_)) {
        // Leaves out payees of another type and those with a code, so this loop writes checks for
        // ordinary payees alone.
        if (payee.payee.ctype != payeetype::ordinary || !isBlank(payee.payee.code))
            continue;
        payables::InvoiceSelection selection = payables::InvoiceSelection::of(db_, payee.payee.number);
        selection.payAll();
        payables::writeCheck(db_, payee, selection, day);
    }
    // Covers the unprinted checks of all banks, not just those written above, and numbers them
    // from nextApCheck_. With nothing to print, the number stays as it was.
    payables::ApCheckPrint print = payables::ApCheckPrint::unprinted(db_, payables::allBanks, nextApCheck_, day);
    if (print.empty())
        return;
    // Kept for the next month's run, so its checks continue the numbering and do not repeat it.
    nextApCheck_ = print.nextNumber();
    // The checks are recorded as printed before the posting, which deals with printed checks.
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
    // For an ending of January 31, a check of January 28 is 3 days old and clears, while one of
    // January 29 is 2 days old and stays outstanding.
    for (banking::ReconItem& item : lists.checks)
        item.ok = ending - item.date >= 3;
    // The interest is drawn in cents, from 150 to 900, which makes 1.50 to 9.00 dollars; the
    // service charge is a flat 18. The statement is dated at the ending but posted on the given
    // day.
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
    // Held until the function returns, so the journal stays locked while the trial balance runs.
    const Lock lock = ledger::lockJournal(db_);
    ledger::trial::runGettbal(db_, ending, true, ending, silent);
}

/// A manual journal entry of the workers' compensation premium on the month's pay.
void BackOffice::accrueWorkersComp(Date from, Date to)
{
    // Both end dates are included, and the check date decides the month, not the week worked.
    const Decimal pay = db_.from(prsnpsht)
                            .where(col(&Check::snp_ckdate) >= Term(from))
                            .where(col(&Check::snp_ckdate) <= Term(to))
                            .sum(&Check::snp_gross);
    // A month without pay gets no entry at all, rather than one of zero.
    if (pay <= 0)
        return;
    ledger::ManualEntry entry{.date = to, .debitText = "WORKERS COMP PREMIUM", .creditText = "WORKERS COMP PREMIUM"};
    // Pay of 12,345.67 gives 370.3701, rounded to 370.37. The credit copies this rounded amount
    // instead of working it out again, so the two sides are equal.
    entry.debits[0] = {workersComp, accountName(db_, workersComp), (pay * workersCompRate).rounded(2)};
    entry.credits[0] = {workersCompPayable, accountName(db_, workersCompPayable), entry.debits[0].amount};
    ledger::postEntry(db_, entry);
}

/// The payees of the federal and state quarterly reconciliations, as the office picks them once.
void BackOffice::choosePayeesOfTheQuarter()
{
    // Starts from the saved choices and replaces a row only if its payee is on file, so a missing
    // payee leaves that row as it was.
    quarterly::ReconPayees payees = quarterly::savedPayees(db_);
    const std::array<const char*, 4> numbers{"1000000001", "1000000002", "1000000003", "1000000004"};
    // The position in the list picks the reconciliation row, so the order of the numbers matters.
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
    // The totals are rebuilt before the federal figures are gathered and their differences posted.
    checkrun::rebuildTotals(db_, quarter, quarterly::lastMonthOf(std::to_string(quarter)), silent);
    quarterly::getnowks(db_);

    const quarterly::FederalRates rates = quarterly::federalRates(db_);
    // A rate that is not on file counts as zero, so the calculation goes on without it.
    const quarterly::FederalQuarter federal = quarterly::federalQuarter(
        db_, rates.m_ficlmt.value_or(0), rates.m_ficarate.value_or(0), rates.mmedrate.value_or(0));
    const quarterly::Reconciliation recon{.liabilities = federal.liabilities,
                                          .mwhqtr = federal.mwhqtr,
                                          .myyear = federal.myyear,
                                          .whmeth = readCompany(db_).fedeposit,
                                          .payees = quarterly::savedPayees(db_)};
    // The last day of the payday's month, so March 27 gives March 31. This is the quarter's end
    // because the last of the weekly paydays falls in the quarter's final month.
    const Date quarterEnd = lastPayday.lastOfMonth();
    for (const quarterly::ReconRow row : quarterly::reconRows)
        quarterly::postDifference(db_, row, recon, quarterEnd);
}

} // namespace talvs::sample
