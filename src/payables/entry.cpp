/*
 * Holds the rules of one payables entry, from choosing a payee and a kind to the rows that are
 * booked. The choose functions fill an ApEntry, each overwriting what depends on its choice, so
 * the payee comes before the kind, whose dates and rate use the payee's terms. A table of settings
 * drives what a kind presets, what it requires and whether it may write a check. Both posting
 * functions first ask firstMissing() and then write all their rows in one transaction.
 */
#include "payables/entry.h"

#include "data/ap_checks.h"
#include "data/books.h"
#include "platform/store/query.h"

namespace talvs::payables {
namespace {

using Ledger = KindSetting::Ledger;

// The rows stand in button order, which differs from the numbers of Kind: InterestCharge is 2 but
// comes third. Look rows up by kind, not by index. The transaction code does not identify a kind
// either, as three rows share apcode::invoice. The three closing flags are byTerms, writesCheck
// and deposit.
const std::vector<KindSetting> settings{
    {Kind::InvoiceReceived,
     "Invoice Received",
     apcode::invoice,
     "BILL RECEIVED",
     {500, 599},
     &accounts::expenses,
     Ledger::Unchanged,
     true,
     true,
     false},
    {Kind::ReceivedDiscount,
     "Received Discount",
     apcode::discount,
     "DISCOUNT",
     {200, 289},
     nullptr,
     Ledger::Unchanged,
     false,
     false,
     false},
    {Kind::InterestCharge,
     "Interest Charge",
     apcode::interest,
     "INTEREST CHARGE",
     {300, 389},
     nullptr,
     Ledger::Unchanged,
     false,
     true,
     false},
    {Kind::NotAnExpense,
     "Invoice Not An Expense",
     apcode::invoice,
     "BILL RECEIVED",
     {500, 599},
     &accounts::equity,
     Ledger::Blank,
     true,
     true,
     false},
    {Kind::PurchaseAsset,
     "Purchase Asset",
     apcode::assetPurchase,
     "Purchase Asset",
     {600, 649},
     &accounts::assets,
     Ledger::Blank,
     true,
     false,
     false},
    {Kind::DepositFromAp,
     "Deposit From AP",
     apcode::depositFromPayables,
     "Deposit From AP",
     {300, 399},
     &accounts::liabilities,
     Ledger::Liability,
     false,
     false,
     true},
    {Kind::DepositFromExpense,
     "Deposit From Expense",
     apcode::invoice,
     "Deposit From Expense",
     {500, 599},
     &accounts::expenses,
     Ledger::Unchanged,
     false,
     false,
     true},
};

// The first ten characters of the account's crename, or an empty string when the account is blank
// or not in the chart.
std::string controlNumberOf(const Database& db, const std::string& account)
{
    if (isBlank(account))
        return {};
    const auto found = db.find(gl, &Gl::glno, trimmed(account));
    return found ? left(found->crename, 10) : std::string();
}

// Keeps the number as given even when the chart lacks it, with an empty name.
Account nameInChart(const Database& db, const std::string& account)
{
    const auto found = isBlank(account) ? std::nullopt : db.find(gl, &Gl::glno, trimmed(account));
    return {account, found ? found->name : std::string()};
}

const std::string endLine = "END INVOICE #'s";

// Tells whether a memo can take another invoice item. The end line holds the start text four
// characters in, so a memo with an end line alone finds the start after the end and fails the
// test.
bool hasInvoiceBlock(const std::string& memo)
{
    const std::size_t end = memo.find(endLine);
    if (end == std::string::npos)
        return false;
    // The start line is the first line with "INVOICE #'s", which the end line also holds: it must come before.
    return memo.find("INVOICE #'s") < end;
}

} // namespace

// The kind must have a row in the table, since the result of the search is used unchecked.
// Kind::None has no row, so firstMissing(), apRow() and writeTheCheck() test for it first.
const KindSetting& settingOf(Kind kind)
{
    return *std::ranges::find(settings, kind, &KindSetting::kind);
}

const std::vector<KindSetting>& kinds()
{
    return settings;
}

ApEntry openEntry(const Database& db, const std::optional<Apcustmr>& payee, Date today)
{
    ApEntry entry;
    // Comes before the dates, which need the payee's days. With due 30 and netdays 10 the bill
    // falls due in 30 days and its discount ends in 10; without a payee both dates are today.
    if (payee)
        choosePayee(db, entry, *payee);
    entry.date = today;
    entry.dueDate = today + entry.dueDays;
    entry.discountDate = today + entry.netDays;
    return entry;
}

void choosePayee(const Database& db, ApEntry& entry, const Apcustmr& payee)
{
    entry.payee = payee.number;
    entry.payeeName = payee.name;
    entry.dueDays = static_cast<int>(payee.due);
    entry.netDays = static_cast<int>(payee.netdays);
    entry.payeeRate = payee.disc;
    entry.liability = {payee.llednum, payee.lledname};
    // The default other side of the entry. chooseBank() replaces it for a deposit.
    entry.offset = entry.liability;
    entry.ledger = {payee.lednum, payee.ledname};
    entry.controlNumber = controlNumberOf(db, payee.lednum);
    // Zero is what firstMissing() treats as not filled in, so amount and invoice number must be
    // entered again for the new payee.
    entry.amount = 0;
    entry.invoice = 0;
}

void chooseKind(ApEntry& entry, Kind kind, Date today)
{
    const KindSetting& setting = settingOf(kind);
    entry.kind = kind;
    entry.comment = setting.caption;
    entry.code = setting.code;
    entry.codeText = setting.text;
    entry.codes = setting.codes;
    // A null list means that this kind has no list of its own, so the one last shown stays.
    if (setting.ledgerList)
        entry.ledgerList = setting.ledgerList;
    // Drops the payee's usual ledger account for kinds that are not booked to it; firstMissing()
    // then insists on a new choice.
    if (setting.ledger == Ledger::Blank) {
        entry.ledger = {};
        entry.controlNumber.clear();
    }
    // Terms win, then a deposit gets no due date, and what remains is due today. With due 30, a
    // received invoice is due in 30 days, an interest charge today.
    entry.dueDate = setting.byTerms ? today + entry.dueDays : setting.deposit ? Date() : today;
    entry.discountDate = setting.byTerms ? today + entry.netDays : today;
    entry.rate = setting.byTerms ? entry.payeeRate : Decimal();
    entry.amount = 0;
    entry.invoice = 0;
    // A bank left from an earlier deposit would otherwise satisfy firstMissing() for the next one.
    entry.bank = {};
    if (setting.ledger == Ledger::Liability)
        entry.ledger = entry.liability;
}

void chooseBank(const Database& db, ApEntry& entry, const Cacct& account)
{
    entry.bank = {account.number, account.name};
    // From here on the bank row and the journal show the checking account's ledger account in
    // place of the payee's liability.
    entry.offset = nameInChart(db, account.lednum);
}

void chooseLedger(const Database& db, ApEntry& entry, const Account& account)
{
    entry.ledger = account;
    entry.controlNumber = controlNumberOf(db, account.number);
}

// A rate of 0 cannot stand for a payee with a rate of their own: 0 typed for a payee at 0.02 turns
// back into 0.02.
void refillDiscount(ApEntry& entry)
{
    if (entry.rate == 0)
        entry.rate = entry.payeeRate;
}

// Payee, kind, code, ledger account and invoice number stay as they are. Code range and account
// list open up to everything until a kind is chosen again.
void clearAfterPosting(ApEntry& entry, Date today)
{
    entry.amount = 0;
    entry.date = today;
    entry.dueDate = today;
    entry.discountDate = today;
    entry.rate = 0;
    entry.bank = {};
    entry.codes = {0, 10000};
    entry.ledgerList = nullptr;
}

std::optional<Missing> firstMissing(const ApEntry& entry, Posting posting)
{
    if (isBlank(entry.payee))
        return Missing::Payee;
    if (entry.date.empty())
        return Missing::Date;
    // The invoice number must be positive, whereas the amount just has to differ from zero, so a
    // negative amount passes.
    if (entry.invoice <= 0)
        return Missing::Invoice;
    if (entry.amount == 0)
        return Missing::Amount;
    if (isBlank(entry.code))
        return Missing::Code;
    // Posting a deposit from AP needs no ledger account, because bankRow() uses the payee's
    // liability for it. Writing a check does need one.
    if (entry.ledger.empty() && (posting == Posting::Check || entry.kind != Kind::DepositFromAp))
        return Missing::Ledger;
    if (entry.kind != Kind::None && settingOf(entry.kind).deposit && entry.bank.empty())
        return Missing::Bank;
    return std::nullopt;
}

// A refund is booked negative: a deposit from expense of 75 gives -75. The batch date is the
// posting day, while the transaction date is the one entered.
Aptrans apRow(const ApEntry& entry, Date today)
{
    const bool refund = entry.kind == Kind::DepositFromExpense;
    const bool deposit = entry.kind != Kind::None && settingOf(entry.kind).deposit;
    return {.number = entry.payee,
            .c_name = entry.payeeName,
            .transdate = entry.date,
            .transcode = entry.code,
            .amount = refund ? -entry.amount : entry.amount,
            .batchdate = today,
            .invoicenbr = entry.invoice,
            .duedate = deposit ? Date() : entry.dueDate,
            .disdate = entry.discountDate,
            .disc = entry.rate,
            .lednum = entry.ledger.number,
            .ledname = entry.ledger.name,
            .llednum = entry.offset.number,
            .lledname = entry.offset.name,
            .comment = entry.comment};
}

Apsnpsht bankRow(const ApEntry& entry)
{
    // A deposit from AP is set against the payee's liability, one from expense against the chosen
    // ledger account. The amount keeps its sign here, unlike in apRow().
    const Account& other = entry.kind == Kind::DepositFromAp ? entry.liability : entry.ledger;
    return {.transcode = bankcode::deposit,
            .ckdate = entry.date,
            .amount = entry.amount,
            .bank_acct = entry.bank.number,
            .bank_name = entry.bank.name,
            .lednum = other.number,
            .ledname = other.name,
            .llednum = entry.offset.number,
            .lledname = entry.offset.name,
            .comment = entry.comment};
}

void postTransaction(const Database& db, const ApEntry& entry, Date today)
{
    if (firstMissing(entry, Posting::Transaction))
        throw Refusal("This form is not completley filled out!", "Error");
    const Aptrans row = apRow(entry, today);
    db.transaction([&] {
        Books books{entry.date, {.invoice = entry.invoice}};
        if (entry.kind == Kind::DepositFromAp || entry.kind == Kind::DepositFromExpense)
            books.bank(bankRow(entry));
        // Copies the already negated row under the payment code. A refund of 75 thus books a
        // payment of -75 and an invoice of -75, which leaves the payee's balance unchanged.
        if (entry.kind == Kind::DepositFromExpense) {
            Aptrans payment = row;
            payment.transcode = apcode::checkPayment;
            books.payable(payment);
        }
        books.payable(row);
        // The rows gathered above are stored here together, so a failure on the way leaves neither
        // the bank nor the payables half booked.
        books.write(db);
    });
}

void writeTheCheck(const Database& db, const ApEntry& entry, Date today)
{
    // The test for None must stay first, because settingOf() needs a kind from the table.
    if (entry.kind == Kind::None || !settingOf(entry.kind).writesCheck || firstMissing(entry, Posting::Check))
        throw Refusal("This form is not completley filled out!", "Error");
    const InvoiceItem item{entry.invoice, entry.amount};
    db.transaction([&] {
        Books books{entry.date, {.invoice = entry.invoice}};
        books.payable(apRow(entry, today));
        // Looks at one check alone, the payee's unprinted one with the lowest row id. If that one
        // cannot take the bill, a new check is made without trying others.
        std::optional<Acccheck> found = db.from(acccheck)
                                            .where(&Acccheck::number, entry.payee)
                                            .where(!col(&Acccheck::printit))
                                            .orderBy({rowId()})
                                            .first();
        // A check with void_ set is passed over, since its posting also books an invoice from
        // ainvamt, which would not include the added bill.
        if (found && !found->void_ && hasInvoiceBlock(found->desc)) {
            // Memo and amount change together so that the items still add up to the check: 50
            // added to a check of 100 makes it 150, with one more item listed.
            found->desc = checkmemo::withItem(found->desc, item);
            found->amount += entry.amount;
            db.update(acccheck, *found, {&Acccheck::desc, &Acccheck::amount});
            // This path returns early and needs its own write, or the payable row gathered above
            // would be lost.
            books.write(db);
            return;
        }
        // The new check is made from the payee's current record. If that is gone, the refusal ends
        // the transaction and the payable row is not stored either.
        const auto payee = db.find(apcustmr, &Apcustmr::number, entry.payee);
        if (!payee)
            throw Refusal("The payee is no longer in the system.", "Error");
        Acccheck check = checkTo(*payee, entry.amount, today, checkorigin::entry);
        check.invoicenbr = entry.invoice;
        check.desc = checkmemo::transactionEntry(
            {.ledgerNumber = entry.controlNumber, .ledgerName = entry.ledger.name, .payee = payee->name, .date = today},
            entry.comment, item);
        books.check(check);
        books.write(db);
    });
}

JournalLines journalOf(const Database& db, const ApEntry& entry)
{
    // The type stays blank when the account is blank or not in the chart.
    const auto side = [&](const Account& account) {
        JournalSide found{.account = account};
        if (!account.empty())
            if (const auto row = db.find(gl, &Gl::glno, trimmed(account.number)))
                found.type = row->gltype;
        return found;
    };
    // Normally the ledger account is debited and the offset credited. For these three kinds the
    // sides change places, so a deposit debits the checking account's ledger account.
    const bool reversed = entry.kind == Kind::ReceivedDiscount || entry.kind == Kind::DepositFromAp ||
                          entry.kind == Kind::DepositFromExpense;
    JournalLines lines{side(reversed ? entry.offset : entry.ledger), side(reversed ? entry.ledger : entry.offset)};
    // An entry without an account on the credit side is shown against general accounts payable.
    if (lines.credit.account.empty())
        lines.credit = {"LIABILITIES", {accounts::payable, "ACCOUNTS PAYABLE"}};
    return lines;
}

} // namespace talvs::payables
