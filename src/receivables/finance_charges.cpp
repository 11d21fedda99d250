/*
 * Adds finance charges to invoices that are still owed after their client's terms. The run loads
 * the clients that take part and their invoices, walks both side by side, and lets `financeCharge`
 * decide on each invoice from the rows alone. New charges are gathered in memory and inserted
 * together at the end of the transaction.
 */
#include "receivables/finance_charges.h"

#include "data/clients.h"
#include "receivables/ledger.h"

namespace talvs::receivables {
namespace {

/// What was owed at the due date, less every payment since. Accepted payments are in `am_paid` already.
Decimal overdueBalance(const InvoiceRows& rows, Date due)
{
    // Reductions have no date test, so a payment made after the due date still counts. An invoice
    // of 1,000.00 with `am_paid` 300.00 and a new payment of 200.00 gives 500.00; the accepted
    // payment row of 300.00 is skipped, or it would come off twice.
    Decimal balance;
    for (const Artrans& row : rows) {
        if (isUnfoldedCharge(row) && row.o_t_date <= due)
            balance += row.amount;
        else if (isBilling(row) && row.transdate <= due)
            balance += row.amount - row.am_paid;
        else if (isReduction(row) && !row.am_updated)
            balance -= row.amount;
    }
    return balance;
}

/// A copy of the invoice row, which keeps even its posting date until the next statement update.
std::optional<Artrans> financeCharge(const InvoiceRows& rows, const Arcustmr& client, Date today)
{
    // With terms of 30 days on 31 March, `due` is 1 March: an invoice of that day can be charged.
    // An earlier charge of 2 March blocks a new one, but one of 1 March does not.
    const Date due = today - static_cast<int>(client.chgdaysold);
    const auto invoice = std::ranges::find_if(
        rows, [&](const Artrans& row) { return row.transcode == arcode::invoice && row.transdate <= due; });
    const bool chargedWithinTerms = std::ranges::any_of(
        rows, [&](const Artrans& row) { return row.transcode == arcode::financeCharge && row.transdate > due; });
    const Decimal balance = overdueBalance(rows, due);
    if (invoice == rows.end() || chargedWithinTerms || balance <= 0)
        return std::nullopt;

    Artrans charge = *invoice;
    charge.transcode = charge.batchnbr = arcode::financeCharge;
    // The rate is a plain factor: 0.015 on 1,000.00 makes 15.00.
    charge.amount = (balance * client.fchgrt).cents();
    charge.am_paid = 0;
    charge.transdate = today;
    charge.payment = charge.am_updated = charge.paid = charge.app_onstmt = false;
    return charge;
}

} // namespace

std::size_t dofinchg(const Database& db, Date today, Progress& progress)
{
    // Taken before the transaction and held until the return, so a second run reads the ledger
    // with the first run's charges in it.
    const Lock lock = db.lock(financeChargesLock);
    std::vector<Artrans> charges;
    db.transaction([&] {
        const auto takingPart = db.from(arcustmr).where(col(&Arcustmr::financechg) && col(&Arcustmr::fchgrt) > 0 &&
                                                        col(&Arcustmr::chgdaysold) > 0);
        const auto clients = takingPart.byKey(&Arcustmr::number);

        std::vector<InvoiceRows> invoices;
        eachInvoice(db.from(artrans).where(takingPart.holds(&Arcustmr::number, &Artrans::number)),
                    [&](InvoiceRows& rows) { invoices.push_back(std::move(rows)); });

        progress.phase("Process Accounts  --  {done}", clients.size());
        auto next = invoices.begin();
        for (const auto& [number, client] : clients) {
            // `next` never goes back, so the invoices must come in the same client order as the
            // map, and each must belong to a client in it; one that matched no client would stop
            // the walk for those after it.
            for (; next != invoices.end() && next->front().number == number; ++next) {
                if (auto charge = financeCharge(*next, client, today))
                    charges.push_back(std::move(*charge));
            }
            progress.step();
        }
        db.insertAll(artrans, charges);
    });
    return charges.size();
}

} // namespace talvs::receivables
