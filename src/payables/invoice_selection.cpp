/*
 * Turns a payee's ledger rows into a list of open invoices, tracks which of them a check pays, and
 * queues that check. Loading folds the rows of an invoice into one that carries its balance; ticks
 * then change the list in memory and keep the check amount in step. Splitting an overpayment is
 * the one list operation that changes the ledger, and it updates the list after its transaction.
 * The check takes its total from the running amount and its memo from the ticked invoices, so the
 * two must agree.
 */
#include "payables/invoice_selection.h"

#include "data/books.h"
#include "data/ledger.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::payables {

namespace {

// Rows of 700-799 start no folding of their own, but they are folded in when their invoice also
// has a row of 0-699; otherwise they are listed singly.
constexpr CodeRange listed{0, 799};
constexpr CodeRange consolidated{0, 699};
/// Discounts and payments charged to AP, which a split leaves where they are.
constexpr CodeRange keptBySplit{200, 299};

bool isPayment(std::string_view code)
{
    return apcode::payments.contains(code) || apcode::deductionPayments.contains(code);
}

bool isCharge(std::string_view code)
{
    return apcode::charges.contains(code);
}

std::string overpaymentComment(std::int64_t invoice, Decimal amount)
{
    return left("Overpayment From Invoice:" + std::to_string(invoice) + " Amt:" + amount.text(2), 80);
}

} // namespace

InvoiceSelection InvoiceSelection::of(const Database& db, const std::string& payee)
{
    InvoiceSelection selection;
    selection.payee_ = payee;
    std::vector<SelectionRow> copy;
    db.from(aptrans)
        .where(&Aptrans::number, payee)
        .orderBy({&Aptrans::invoicenbr, &Aptrans::transdate, rowId()})
        .each([&](const Aptrans& row) { copy.push_back({row}); });

    // The totals are taken from the ledger rows before folding, so settled invoices count in them
    // too.
    for (SelectionRow& row : copy) {
        if (isCharge(row.transcode))
            selection.charges_ += row.amount;
        else if (isPayment(row.transcode))
            selection.payments_ += row.amount;
        row.stmtprc = false;
        row.paid = false;
        row.am_paid = 0;
    }

    // Folded rows are flagged instead of erased, which keeps the indexes in ofInvoice valid.
    std::vector<bool> removed(copy.size(), false);
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (removed[i] || !consolidated.contains(copy[i].transcode))
            continue;
        const std::int64_t invoice = copy[i].invoicenbr;
        Decimal charges, payments;
        std::vector<std::size_t> ofInvoice;
        for (std::size_t j = 0; j < copy.size(); ++j) {
            if (removed[j] || copy[j].invoicenbr != invoice)
                continue;
            ofInvoice.push_back(j);
            if (isCharge(copy[j].transcode))
                charges += copy[j].amount;
            else if (isPayment(copy[j].transcode))
                payments += copy[j].amount;
        }
        const Decimal balance = charges - payments;
        // The query's order makes this the invoice's earliest row, whose date and other columns
        // the folded row keeps. Charges of 300.00 with payments of 100.00 and 50.00 leave one row
        // of 150.00.
        SelectionRow& kept = copy[ofInvoice.front()];
        for (std::size_t j : ofInvoice) {
            if (j != ofInvoice.front())
                removed[j] = true;
        }
        kept.tcharges = charges;
        kept.tpaid = payments;
        kept.tbalance = balance;
        kept.am_paid = balance;
        kept.transcode = apcode::invoice;
        kept.amount = balance;
        // A zero balance drops the invoice from the list below; a negative one stays and counts as
        // overpaid.
        kept.paid = balance == 0;
    }
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (!removed[i] && listed.contains(copy[i].transcode) && !copy[i].paid)
            selection.rows_.push_back(copy[i]);
    }
    return selection;
}

void InvoiceSelection::tick(std::size_t row, bool on)
{
    SelectionRow& chosen = rows_.at(row);
    // A repeated tick must stop here, or the amount would enter the check twice.
    if (chosen.stmtprc == on)
        return;
    if (!isCharge(chosen.transcode)) {
        chosen.stmtprc = on;
        return;
    }
    const std::int64_t invoice = chosen.invoicenbr;
    for (SelectionRow& other : rows_) {
        if (other.invoicenbr == invoice)
            other.stmtprc = on;
    }
    amount_ += on ? chosen.amount : -chosen.amount;
}

void InvoiceSelection::setAmount(std::size_t row, Decimal amount)
{
    SelectionRow& chosen = rows_.at(row);
    // The check total already holds the old amount of a ticked row, and clearing the tick later
    // would subtract the new one.
    if (chosen.stmtprc)
        throw Refusal("Clear the tick of this invoice before changing what the check pays on it.", "Amount");
    chosen.amount = amount;
}

void InvoiceSelection::payAll()
{
    for (SelectionRow& row : rows_)
        row.stmtprc = true;
    // Some rows may have been ticked before, so the total is summed afresh instead of added to.
    recount();
}

void InvoiceSelection::clearAll()
{
    for (SelectionRow& row : rows_)
        row.stmtprc = false;
    amount_ = 0;
}

std::vector<std::size_t> InvoiceSelection::inOrder(const std::vector<RowId>& shown) const
{
    std::map<RowId, std::size_t> places;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        places.emplace(rows_[i].rowId, i);
    std::vector<std::size_t> order;
    for (const RowId id : shown) {
        if (const auto found = places.find(id); found != places.end())
            order.push_back(found->second);
    }
    return order;
}

void InvoiceSelection::recount()
{
    amount_ = 0;
    for (const SelectionRow& row : rows_) {
        if (row.stmtprc && isCharge(row.transcode))
            amount_ += row.amount;
    }
}

std::size_t InvoiceSelection::split(const Database& db, std::size_t row, const std::vector<RowId>& shown)
{
    if (!overpaid(row))
        throw Refusal("Not an overpayment!", "Error");
    const std::int64_t invoice = rows_[row].invoicenbr;
    const Decimal overpayment = -rows_[row].amount;

    bool split = false;
    Decimal remaining;                                    // what stays overpaid on the invoice
    std::vector<std::pair<std::size_t, Decimal>> lowered; // list rows and what they lose
    db.transaction([&] {
        std::vector<Aptrans> payments = db.from(aptrans)
                                            .where(&Aptrans::number, payee_)
                                            .where(&Aptrans::invoicenbr, invoice)
                                            .orderBy({rowId()})
                                            .all();
        std::erase_if(payments, [](const Aptrans& payment) {
            return !isPayment(payment.transcode) || keptBySplit.contains(payment.transcode);
        });
        // Without movable payments the flag stays false, and neither the ledger nor the list
        // changes.
        if (payments.empty())
            return;
        Decimal sum;
        for (const Aptrans& payment : payments)
            sum += payment.amount;
        // Part of the overpayment may come from discounts that stay, so at most the movable sum
        // goes: 80.00 overpaid with 50.00 movable moves 50.00.
        const Decimal moving = std::min(overpayment, sum);

        std::vector<Aptrans> written;
        // One row of the summed amount replaces the payments. It copies the first payment, and its
        // id and version are cleared because it is written as a new row.
        Aptrans rest = payments.front();
        rest.rowId = 0;
        rest.rowVersion = 0;
        rest.transcode = apcode::checkPayment;
        rest.amount = sum;
        written.push_back(rest);
        Decimal left = sum;
        // With 300.00 paid and 100.00 to move, the first row keeps 200.00 on this invoice and the
        // second holds the 100.00 for the loop to place.
        if (sum > moving) {
            Aptrans next = written.back();
            written.back().amount = sum - moving;
            written.back().comment = overpaymentComment(invoice, moving);
            next.amount = moving;
            next.comment = written.back().comment;
            written.push_back(next);
            left = moving;
        }
        for (const std::size_t i : inOrder(shown)) {
            if (left <= 0)
                break;
            const SelectionRow& other = rows_[i];
            if (other.invoicenbr == invoice || !isCharge(other.transcode) || other.amount <= 0)
                continue;
            const Decimal open = other.amount;
            // The last written row holds what is still to be placed. With 100.00 left and open
            // invoices of 60.00 and 70.00, it becomes 60.00 on the first, a new row of 40.00 is
            // added on the overpaid invoice, and that row then goes to the second. The copy is
            // made first because current is about to change.
            Aptrans before = written.back();
            Aptrans& current = written.back();
            current.invoicenbr = other.invoicenbr;
            if (open >= left) {
                current.amount = left;
                current.comment = overpaymentComment(invoice, left);
                lowered.emplace_back(i, left);
                left = 0;
            } else {
                current.amount = open;
                current.comment = overpaymentComment(invoice, open);
                left -= open;
                lowered.emplace_back(i, open);
                before.invoicenbr = invoice;
                before.transcode = apcode::checkPayment;
                before.amount = left;
                before.comment = overpaymentComment(invoice, left);
                // This may move the vector's storage, so current must not be used after it.
                written.push_back(before);
            }
        }
        // The rows carry the date, invoice and reference of the payments that they replace.
        Books books{payments.front().transdate};
        // The payments are moved away here, so the date for the books has to be read before.
        books.removePayables(std::move(payments));
        for (Aptrans& row : written)
            books.payable(std::move(row));
        books.write(db);
        split = true;
        // An unplaced rest stays on the invoice: 100.00 overpaid with 40.00 unplaced leaves 40.00.
        remaining = overpayment - (moving - left);
    });
    if (!split)
        return row;
    // The list changes after the transaction, so a write that throws leaves it as it was. The
    // indexes hold until the erase below.
    for (const auto& [index, amount] : lowered) {
        rows_[index].amount -= amount;
        rows_[index].am_paid -= amount;
    }
    std::size_t current = row;
    if (remaining != 0) {
        rows_[row].amount = -remaining;
        rows_[row].am_paid = -remaining;
    } else {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
        current = 0;
    }
    recount();
    return current;
}

std::vector<InvoiceItem> InvoiceSelection::ticked() const
{
    std::vector<InvoiceItem> items;
    for (const SelectionRow& row : rows_) {
        if (row.stmtprc && isCharge(row.transcode))
            items.push_back({row.invoicenbr, row.amount});
    }
    std::ranges::stable_sort(items, {}, &InvoiceItem::invoice);
    const auto repeated = std::ranges::unique(items, {}, &InvoiceItem::invoice);
    items.erase(repeated.begin(), repeated.end());
    return items;
}

std::vector<CheckPayee> checkPayees(const Database& db)
{
    const auto accounts = db.from(gl).byKey(&Gl::glno);
    std::vector<CheckPayee> payees;
    db.from(apcustmr).orderBy({&Apcustmr::name}).each([&](const Apcustmr& payee) {
        const auto account = accounts.find(std::string(payee.lednum));
        if (account != accounts.end() && !trimmed(payee.name).empty())
            payees.push_back({payee, account->second.crename, account->second.name});
    });
    return payees;
}

std::optional<Acccheck> writeCheck(const Database& db, const CheckPayee& payee, const InvoiceSelection& selection,
                                   Date today)
{
    const Decimal amount = selection.amountOfCheck();
    if (amount <= 0)
        return std::nullopt;
    Acccheck check = checkTo(payee.payee, amount, today, checkorigin::checkWriter);
    check.ded_code = trimmed(payee.payee.ctype) == payeetype::deductions ? deductionPayeeMark : "";
    check.desc = checkmemo::checkWriter({left(payee.crename, 10), payee.ledgerName, payee.payee.name, today},
                                        selection.ticked());
    std::optional<Acccheck> written;
    db.transaction([&] {
        Books books{today};
        const Acccheck& queued = books.check(std::move(check));
        books.write(db);
        // Copied after the write, so that it has what the write filled in, and inside the lambda,
        // because books ends with it.
        written = queued;
    });
    return written;
}

} // namespace talvs::payables
