/*
 * Brings the rows of each ledger invoice into step with one another and writes back those that
 * changed. Both entry points end in update, which locks the ledger, walks it invoice by invoice
 * and hands each group to bringUpToDate. That readies all rows of the group first and then lets
 * settle work out the totals on the invoice row. Acceptance marks the rows beforehand, since
 * settle counts only charges and payments that carry app_onstmt.
 */
#include "receivables/statement_update.h"

#include "invoicing/client_names.h"
#include "receivables/ledger.h"

namespace talvs::receivables {
namespace {

using invoicing::Clients;

enum class Accepting { No, Yes };

void accept(Artrans& row)
{
    const bool isCharge = arcode::charges.contains(row.transcode);
    if (!isCharge && !isReduction(row) && row.transcode != arcode::invoice)
        return;
    // On an invoice row this paid mark is provisional, because settle replaces it with the result
    // of comparing the totals.
    row.paid = row.app_onstmt = true;
    row.am_updated |= !isCharge; // a charge gets this mark as it is folded
}

bool isAcceptedPayment(const Artrans& row)
{
    return row.payment && row.app_onstmt;
}

/// `invoice` is the invoice row among `rows`.
void settle(Artrans& invoice, InvoiceRows& rows, const std::string& clientName)
{
    // Starting from zero lets the update run again without doubling the payments. With an invoice
    // of 100.00, an accepted unfolded charge of 5.00 and an accepted payment of 105.00, amount and
    // am_paid both become 105.00 and the invoice is paid.
    invoice.am_paid = 0;
    for (Artrans& row : rows) {
        if (isAcceptedPayment(row))
            invoice.am_paid += row.amount;
        if (isUnfoldedCharge(row) && row.app_onstmt) {
            invoice.amount += row.amount;
            row.am_updated = true;
        }
    }
    invoice.paid = invoice.amount == invoice.am_paid;
    for (Artrans& row : rows) {
        row.bank_name = fixed(invoice.amount, 10, 2);
        row.o_t_date = invoice.transdate;
        row.c_name = clientName;
        row.satax = invoice.satax;
        row.paid |= invoice.paid && isReduction(row) && isAcceptedPayment(row);
    }
}

void bringUpToDate(InvoiceRows& rows, const Clients& clients, Accepting accepting)
{
    for (Artrans& row : rows) {
        if (accepting == Accepting::Yes)
            accept(row);
        row.c_name = invoicing::clientOf(clients, row.number).name;
        row.batchdate = row.transdate;
        row.payment |= isReduction(row);
    }
    // Settling needs a pass of its own: it reads payment and app_onstmt of every row, including
    // those after the invoice row.
    for (Artrans& row : rows) {
        if (row.transcode == arcode::invoice)
            settle(row, rows, invoicing::clientOf(clients, row.number).name);
    }
}

auto updatedFields(const Artrans& row)
{
    // This must name each field that the steps above change; a row altered only in an unlisted
    // field would not be written.
    return std::tie(row.c_name, row.batchdate, row.o_t_date, row.amount, row.am_paid, row.satax, row.bank_name,
                    row.payment, row.am_updated, row.app_onstmt, row.paid);
}

Lock lockLedger(const Database& db)
{
    try {
        return db.lockTable(artrans);
    } catch (const InUse&) {
        throw InUse("Unable to lock the AR Transaction file!!!", "File In Use!");
    }
}

void update(const Database& db, Accepting accepting, Progress& progress)
{
    // Taken before the transaction and released after it, so the ledger stays locked until the
    // transaction has ended.
    const Lock lock = lockLedger(db);
    db.transaction([&] {
        progress.phase("Update Statement Records");
        const Clients clients = invoicing::readClients(db);
        std::vector<Artrans> changed;
        const auto updateInvoice = [&](InvoiceRows& rows) {
            const InvoiceRows before = rows;
            bringUpToDate(rows, clients, accepting);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (updatedFields(rows[i]) != updatedFields(before[i]))
                    changed.push_back(rows[i]);
            }
        };
        eachInvoice(db.from(artrans), updateInvoice, SameInvoice::ByNumberAlone);
        db.updateAll(artrans, changed);
    });
}

} // namespace

void artset(const Database& db, Progress& progress)
{
    // The client names come first, row by row: a row that another workstation holds keeps its name, and when the
    // whole ledger is held the lock below says so.
    try {
        invoicing::refreshClientNames(db, artrans, invoicing::readClients(db));
    } catch (const InUse&) {
        // the ledger is held whole elsewhere: the lock test tells the clerk
    }
    update(db, Accepting::No, progress);
}

void dostmup(const Database& db, Progress& progress)
{
    update(db, Accepting::Yes, progress);
}

} // namespace talvs::receivables
