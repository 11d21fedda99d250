// The postings of the payables area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "payables/check_queue.h"
#include "payables/entry.h"
#include "payables/invoice_selection.h"
#include "payables/manual.h"
#include "payables/payees.h"
#include "shell/screens/payables.h"
#include "week/nothing_lost/steps.h"

namespace talvs::nothing_lost {
namespace {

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

/// The vendor whose bills the payables postings pay: the treasury's unemployment account of the sample agency, a payee
/// of neither the bank nor the deductions.
constexpr auto firstVendorName = "US TREASURY - FUTA";

Apcustmr firstVendor(const Database& db)
{
    return db.from(apcustmr).where(trimmed(col(&Apcustmr::name)) == Term(std::string(firstVendorName))).first().value();
}

/// The vendor's bill of 400.00, waiting to be paid.
void billFromVendor(Clerk& clerk)
{
    const Apcustmr vendor = firstVendor(clerk.db());
    payables::ApEntry entry = payables::openEntry(clerk.db(), vendor, wednesday);
    payables::chooseKind(entry, payables::Kind::InvoiceReceived, wednesday);
    entry.invoice = 4343;
    entry.amount = 400;
    payables::postTransaction(clerk.db(), entry, wednesday);
}

/// A payment of 250.00 to the vendor that no invoice charged, beside the bill of 400.00.
void overpayVendor(Clerk& clerk)
{
    billFromVendor(clerk);
    const Apcustmr vendor = firstVendor(clerk.db());
    clerk.db().insert(aptrans, {.number = vendor.number,
                                .c_name = vendor.name,
                                .transdate = wednesday - 5,
                                .transcode = apcode::checkPayment,
                                .amount = 250,
                                .batchdate = wednesday - 5,
                                .invoicenbr = 0});
}

/// "Split Overpayment" on the invoice selection of the check writer.
void splitOverpayment(Clerk& clerk)
{
    payables::InvoiceSelection selection = payables::InvoiceSelection::of(clerk.db(), firstVendor(clerk.db()).number);
    std::vector<RowId> shown;
    for (const payables::SelectionRow& listed : selection.rows())
        shown.push_back(listed.rowId);
    for (std::size_t row = 0; row < selection.rows().size(); ++row)
        if (selection.overpaid(row))
            return void(selection.split(clerk.db(), row, shown));
}

/// The first vendor pays 150.00 each week by itself.
void weeklyRent(Clerk& clerk)
{
    const Apcustmr vendor = firstVendor(clerk.db());
    clerk.db()
        .from(apcustmr)
        .where(rowId() == vendor.rowId)
        .update({{&Apcustmr::pauto, true}, {&Apcustmr::autoamt, 150}});
}

void queueWeeklyPayments(Clerk& clerk)
{
    payables::queueAutomaticPayments(clerk.db(), payables::Frequency::Weekly, DateTime(wednesday, 9, 30));
}

/// The check writer's Add: a check that pays every open invoice of the vendor.
void writeCheckForBills(Clerk& clerk)
{
    const Database& db = clerk.db();
    const std::string number = firstVendor(db).number;
    for (const payables::CheckPayee& payee : payables::checkPayees(db)) {
        if (payee.payee.number != number)
            continue;
        payables::InvoiceSelection selection = payables::InvoiceSelection::of(db, number);
        selection.payAll();
        payables::writeCheck(db, payee, selection, wednesday);
    }
}

/// The printed AP checks of the queue get their numbers from 700.
void recordApCheckNumbers(Clerk& clerk)
{
    payables::ApCheckPrint print = payables::ApCheckPrint::unprinted(clerk.db(), payables::allBanks, 700, wednesday);
    print.record(Printed::OnPaper);
}

/// "Received Discount" of 7.50 on the vendor's invoice 4343.
void postVendorDiscount(Clerk& clerk)
{
    const payables::ManualKind& kind = payables::manualKinds().at(1);
    const Apcustmr vendor = firstVendor(clerk.db());
    payables::ManualEntry entry = payables::startManual(kind, vendor, wednesday);
    entry.amount = 7.50_d;
    entry.invoice = 4343;
    entry.code = "200";
    entry.codeText = "DISCOUNT";
    payables::postManual(clerk.db(), kind, entry, vendor, wednesday);
}

const AreaPostings payablesPostings{[] {
    return std::vector<Posting>{
        {.name = "ApDeposit",
         .press = postApEntry,
         .way = {screens::apinppay, {}, {"Post Transaction", "OK"}, {}, enterApBill("Deposit From Expense")},
         .writes = {"apsnpsht", "aptrans"}},
        {.name = "WriteTheApCheck",
         .preparation = {writeTheApCheck},
         .press = writeTheApCheck,
         .way = {screens::apinppay, {}, {"Write The Check", "OK"}, {}, enterApBill("Invoice Received")},
         .writes = {"aptrans", "acccheck"}},
        {.name = "ApChecks",
         .preparation = {printApCheck},
         .press = postApChecks,
         .way = {screens::pachecks, {}, {"APPEND PRINTED CHECKS TO PAYABLE HISTORY", "OK"}},
         .writes = {"apsnpsht", "aptrans", "acccheck"},
         .lock = &payables::bankRegisterLock},
        {.name = "AutomaticApPayments",
         .preparation = {weeklyRent},
         .press = queueWeeklyPayments,
         .way = {screens::pachecks, {}, {"Weekly Payments", "OK"}},
         .writes = {"acccheck"}},
        {.name = "CheckWriterCheck",
         .preparation = {billFromVendor},
         .press = writeCheckForBills,
         .way = {{},
                 {"Add", "OK"},
                 {"Close"},
                 [](const Database&) { return ScreenCall::to(screens::wcheck, std::int64_t{0}, {}); },
                 [](Driver& ui) {
                     ui.pick(firstVendorName);
                     ui.click("Pay All Unpaid Invoices");
                 }},
         .writes = {"acccheck"}},
        {.name = "ApCheckNumbers",
         .preparation = {weeklyRent, queueWeeklyPayments},
         .press = recordApCheckNumbers,
         .way = {screens::pachecks,
                 {},
                 {"Print Checks", "Printer"},
                 {},
                 [](Driver& ui) { ui.type("CHECK NUMBER", "700"); }},
         .writes = {"acccheck"}},
        {.name = "ManualApEntry",
         .preparation = {billFromVendor},
         .press = postVendorDiscount,
         .way = {{},
                 {"Received Discount"},
                 {"Post & Exit"},
                 [](const Database& db) {
                     return ScreenCall::to(screens::apmisc, std::string(firstVendor(db).number), {});
                 },
                 [](Driver& ui) {
                     ui.type("Amount", "7.50");
                     ui.click("Select Transcode");
                     ui.pick("DISCOUNT");
                     ui.type("Inv#", "4343");
                 }},
         .writes = {"aptrans"}},
        {.name = "NewPayee",
         .press =
             [](Clerk& clerk) {
                 Random random(42); // the same number in every run, for the comparisons
                 payables::addPayee(clerk.db(), random, wednesday);
             },
         .way = {.screen = {},
                 .call = [](const Database&) { return ScreenCall::to(screens::payable, std::string(), {}); },
                 .act =
                     [](Driver& ui) {
                         ui.click("Add");
                         ui.answer("OK");
                     }},
         .writes = {"apcustmr"}},
        {.name = "SplitOverpayment",
         .preparation = {overpayVendor},
         .press = splitOverpayment,
         .way = {{},
                 {"Add", "OK"},
                 {"Split Overpayment", "OK"},
                 [](const Database&) { return ScreenCall::to(screens::wcheck, std::int64_t{0}, {}); },
                 [](Driver& ui) {
                     ui.pick(firstVendorName);
                     GridDriver invoices = ui.grid("Invoices");
                     invoices.click(invoices.rowOf("0"), "Invoice#");
                 }},
         .writes = {"aptrans"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
