/*
 * Describes the kinds of manual payables entries in one table and turns a filled dialog into a
 * ledger row. The chosen kind steers each step: the starting values, the test whether posting is
 * allowed, and the columns that the row takes before it goes through the books in its own
 * transaction. Posting does not repeat the test, so callers must make it first.
 */
#include "payables/manual.h"

#include "data/books.h"

namespace talvs::payables {

const std::vector<ManualKind>& manualKinds()
{
    static const std::vector<ManualKind> kinds{
        {"Invoice Received", {500, 599}, &accounts::expenses, ManualRow::Invoice, true, true},
        {"Received Discount", {200, 289}, nullptr, ManualRow::Adjustment, false, false},
        {"Interest Charge", {300, 389}, nullptr, ManualRow::Adjustment, false, false},
        {"Invoice Non Expense", {500, 599}, &accounts::equity, ManualRow::NotAnExpense, true, false},
        {"Purchase Asset to Depreciate", {600, 649}, &accounts::assets, ManualRow::NotAnExpense, true, false},
        {"Pay - Charge to AP", {290, 299}, &accounts::liabilities, ManualRow::ChargedToAp, false, false},
        {"Beginning Balance", {650, 699}, &accounts::equity, ManualRow::BeginningBalance, false, false},
    };
    return kinds;
}

ManualEntry startManual(const ManualKind& kind, const Apcustmr& payee, Date today)
{
    ManualEntry entry{.comment = kind.caption, .date = today};
    if (kind.startsOnDefaultLedger) {
        entry.ledger = payee.lednum;
        entry.ledgerName = payee.ledname;
    }
    if (kind.hasInvoice) {
        // The payee's terms are day counts: 30 days from March 1 gives March 31.
        entry.dueDate = today + static_cast<int>(payee.due);
        entry.discountDate = today + static_cast<int>(payee.netdays);
        entry.rate = payee.disc;
    }
    return entry;
}

bool canPostManual(const ManualKind& kind, const ManualEntry& entry)
{
    // A kind without a ledger picker needs no account. The amount is tested against zero alone, so
    // a negative one passes.
    const bool ledgerShown = !kind.ledgers || !isBlank(entry.ledgerName);
    return !isBlank(entry.codeText) && entry.amount != 0 && !entry.date.empty() && ledgerShown;
}

Aptrans manualRow(const ManualKind& kind, const ManualEntry& entry, const Apcustmr& payee, Date today)
{
    // Charges to AP and beginning balances get invoice 0. An adjustment goes to the payee's own
    // account, since its dialog picks none.
    Aptrans row{.number = payee.number,
                .c_name = payee.name,
                .transdate = entry.date,
                .transcode = entry.code,
                .amount = entry.amount,
                .batchdate = today,
                .invoicenbr =
                    kind.row == ManualRow::ChargedToAp || kind.row == ManualRow::BeginningBalance ? 0 : entry.invoice,
                .lednum = kind.row == ManualRow::Adjustment ? std::string(payee.lednum) : entry.ledger,
                .ledname = kind.row == ManualRow::Invoice ? entry.ledgerName : entry.comment};
    if (kind.hasInvoice) {
        row.duedate = entry.dueDate;
        row.disdate = entry.discountDate;
        row.disc = entry.rate;
    }
    return row;
}

void postManual(const Database& db, const ManualKind& kind, const ManualEntry& entry, const Apcustmr& payee, Date today)
{
    db.transaction([&] {
        // The books are dated by the entry, while the row's batch date stays today.
        Books books{entry.date};
        books.payable(manualRow(kind, entry, payee, today));
        books.write(db);
    });
}

} // namespace talvs::payables
