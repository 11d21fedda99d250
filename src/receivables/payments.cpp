/*
 * Turns a client's ledger rows into payment entries, completes and totals what the user enters,
 * and posts the marked entries back to the ledger. Each entry remembers the last ledger row seen
 * when it was loaded, and posting uses that to recognise an entry that someone else has posted
 * since. Posting, the credit deduction and the clean-up of the saved batch succeed or fail
 * together. The saved batch is guarded separately, by a serial number that rises with each save.
 */
#include "receivables/payments.h"

#include "data/settings.h"
#include "invoicing/client_names.h"
#include "receivables/ledger.h"
#include "receivables/tables.h"

namespace talvs::receivables {
namespace {

bool isSameInvoice(const Arpayment& a, const Arpayment& b)
{
    return a.invoicenbr == b.invoicenbr && a.number == b.number;
}

bool isAmong(const Entries& entries, const Arpayment& entry)
{
    return std::ranges::any_of(entries, [&](const Arpayment& other) { return isSameInvoice(other, entry); });
}

/// Here a settled charge no longer counts, folded or not.
Arpayment entryFor(const InvoiceRows& rows)
{
    // The rows must not be empty. The last row's id marks how much of the ledger this entry has
    // taken into account; requireNotPosted looks only beyond it.
    Arpayment entry{.number = rows.front().number, .invoicenbr = rows.front().invoicenbr, .lastrow = rows.back().rowId};
    for (const Artrans& row : rows) {
        // The greatest name wins, so a row with a blank name does not hide a filled one.
        entry.c_name = std::max(entry.c_name, row.c_name);
        if (!(isUnfoldedCharge(row) && row.paid))
            entry.mybalance += openAmount(row);
    }
    return entry;
}

std::string codeOf(const Arpayment& entry, const CodeKind& kind)
{
    const std::string& code = entry.*kind.member;
    // The code is checked before the blank case is replaced, and a blank one passes the check.
    kind.check(code);
    return isBlank(code) ? kind.whenBlank : code;
}

/// The payment, the credit used, the discount and the added charge, each if it has an amount.
std::vector<Artrans> ledgerRowsOf(const Arpayment& entry, const std::string& clientName, Date date)
{
    std::vector<Artrans> rows;
    const auto add = [&](std::string code, Decimal amount) {
        if (amount == 0)
            return;
        rows.push_back({.number = entry.number,
                        .c_name = clientName,
                        .invoicenbr = entry.invoicenbr,
                        .transcode = std::move(code),
                        .transdate = date,
                        .batchdate = date,
                        .po_or_ref = entry.checknum,
                        .amount = amount});
    };
    // The codes are worked out before add looks at the amount, so a code out of range is refused
    // even when its amount is zero.
    add(codeOf(entry, paymentCode), entry.amount);
    add(arcode::fromCredit, entry.credit);
    add(codeOf(entry, discountCode), entry.tdiscount);
    add(codeOf(entry, chargeCode), entry.addamount);
    return rows;
}

bool isCash(const Artrans& row)
{
    // Credit used has a payment code, but no money comes in, so it gets no cash receipt.
    return arcode::payments.contains(row.transcode) && row.transcode != arcode::fromCredit;
}

void requireNotPosted(const Arpayment& entry, const Artrans& row, const InvoiceRows& stored)
{
    const auto isRepeated = [&](const Artrans& other) {
        // Rows up to lastrow were there when the invoice was loaded and may rightly look the same.
        // With lastrow 120, an equal payment in row 90 is an older one, while one in row 121 is a
        // repeat.
        return other.rowId > entry.lastrow && other.transcode == row.transcode && other.amount == row.amount &&
               other.po_or_ref == row.po_or_ref;
    };
    if (std::ranges::any_of(stored, isRepeated)) {
        throw Stale("The same entry has been posted to invoice " + std::to_string(entry.invoicenbr) +
                        " in the meantime, so nothing was posted.\nClear its Pay box to post the others.",
                    "Already Posted");
    }
}

void takeFromCredit(const Database& db, const Entries& entries, const invoicing::Clients& clients)
{
    // Credit is summed by client first because each client's row is written once, with its new
    // balance. Uses of 10 and 15 against a credit of 40 leave 15.
    std::map<std::string, Decimal> used;
    for (const Arpayment& entry : entries) {
        if (entry.credit != 0 && clients.contains(entry.number))
            used[entry.number] += entry.credit;
    }
    std::vector<Arcustmr> changed;
    for (const auto& [number, amount] : used)
        changed.emplace_back(clients.at(number)).parpay -= amount;
    db.updateAll(arcustmr, changed, {&Arcustmr::parpay});
}

} // namespace

Entries openInvoices(const Database& db, const std::string& client, const Entries& pending)
{
    Entries entries;
    eachInvoice(db.from(artrans).where(&Artrans::number, client), [&](const InvoiceRows& rows) {
        // Invoices already in the pending batch are skipped, so the same invoice cannot be entered
        // twice.
        if (Arpayment entry = entryFor(rows); entry.mybalance != 0 && !isAmong(pending, entry))
            entries.push_back(std::move(entry));
    });
    return entries;
}

bool hasNothingEntered(const Arpayment& entry)
{
    return entry.amount == 0 && entry.credit == 0 && entry.tdiscount == 0 && entry.addamount == 0;
}

void payBalance(Arpayment& entry)
{
    entry.amount = entry.mybalance;
    entry.paycode = arcode::payment;
}

void completeEntry(Arpayment& entry)
{
    if (hasNothingEntered(entry))
        payBalance(entry);
    else if (entry.amount != 0 && entry.amount < entry.mybalance && isBlank(entry.paycode))
        entry.paycode = arcode::partialPayment;
}

void CodeKind::check(const std::string& code) const
{
    if (!isBlank(code) && !allowed.contains(code)) {
        throw Refusal("A " + std::string(name) + " code must be a number from " + std::to_string(allowed.first) +
                          " to " + std::to_string(allowed.last) + ".",
                      "Invalid Code");
    }
}

EntryTotals camttopay(const Entries& entries)
{
    EntryTotals totals;
    for (const Arpayment& entry : entries) {
        // Added before the Pay box is tested, since this total covers unmarked invoices too.
        totals.balances += entry.mybalance;
        if (!entry.payit)
            continue;
        // An amount entered under the credit code is not part of the check.
        totals.check += entry.paycode == arcode::fromCredit ? 0 : entry.amount;
        totals.discount += entry.tdiscount;
        totals.added += entry.addamount;
        totals.credit += entry.credit;
    }
    // Negative payments can outweigh the others; the check is then shown as zero.
    totals.check = std::max<Decimal>(totals.check, 0);
    return totals;
}

void postPayments(const Database& db, const Entries& entries, Date date)
{
    if (date.empty())
        throw Refusal("Enter the posting date first.", "Attention");
    Entries marked;
    std::ranges::copy_if(entries, std::back_inserter(marked), &Arpayment::payit);
    std::set<std::int64_t> invoices;
    for (const Arpayment& entry : marked)
        invoices.insert(entry.invoicenbr);

    db.transaction([&] {
        // Read inside the transaction, because takeFromCredit computes the new credit balances
        // from these records.
        const invoicing::Clients clients = invoicing::readClients(db);
        // Fetched once, before any insert, so the entries of this batch are compared with the
        // stored ledger and not with each other.
        auto stored = db.from(artrans).where(col(&Artrans::invoicenbr).in(invoices)).groupedBy(&Artrans::invoicenbr);

        std::vector<Artrans> rows;
        std::vector<Cashrecp> receipts;
        for (const Arpayment& entry : marked) {
            for (Artrans& row : ledgerRowsOf(entry, invoicing::clientOf(clients, entry.number).name, date)) {
                requireNotPosted(entry, row, stored[entry.invoicenbr]);
                // The receipt has to be copied before the row is moved into the list below.
                if (isCash(row))
                    receipts.push_back(copyByName<Cashrecp>(row));
                rows.push_back(std::move(row));
            }
        }
        db.insertAll(artrans, rows);
        db.insertAll(cashrecp, receipts);
        takeFromCredit(db, marked, clients);

        Entries saved = db.from(arpayments).all();
        // What remains in the list is what gets removed: saved entries whose client and invoice
        // number both match a posted one.
        std::erase_if(saved, [&](const Arpayment& entry) { return !isAmong(marked, entry); });
        db.removeAll(arpayments, saved);
    });
}

Report paymentList(const Database& db, Entries entries, Date date)
{
    return Report{"PArPay", std::move(entries)}
        .set("trdate", date)
        .set("trpo", "")
        .relate("client", invoicing::readClients(db), &Arcustmr::number, "number");
}

bool SavedBatch::save(Entries entries, const std::function<bool(const Entries&)>& mayReplace)
{
    // A second object reads the current batch and its serial, so this window's own known_ stays
    // unchanged while the user decides.
    SavedBatch present(db_);
    const Entries there = present.restore();
    if (!there.empty() && present.known_ != known_ && !mayReplace(there))
        return false;

    db_.transaction([&] {
        // The question may stay open for a long time, so the serial is checked again. If 5 was
        // read and 6 is stored now, another window has saved and this save is dropped.
        if (db_.get(paymentBatchSerial) != present.known_)
            throw Stale("Another batch has just been saved, so yours was not. Please try again.", "Save Work?");
        db_.from(arpayments).remove();
        db_.insertAll(arpayments, entries);
        db_.set(paymentBatchSerial, present.known_ + 1);
    });
    // Updated only once the transaction has succeeded; a failed save leaves this window with the
    // serial it knew.
    known_ = present.known_ + 1;
    return true;
}

Entries SavedBatch::restore()
{
    Entries entries;
    // The serial and the rows are read together, so that they describe the same batch.
    db_.reading([&] {
        known_ = db_.get(paymentBatchSerial);
        entries = db_.from(arpayments).all();
    });
    return entries;
}

} // namespace talvs::receivables
