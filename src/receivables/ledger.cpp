/*
 * Holds the shared arithmetic of the ledger: grouping rows into invoices, and deciding what a row
 * is worth, when an invoice starts to age and how a client's credit changes.
 */
#include "receivables/ledger.h"

#include "data/clients.h"

namespace talvs::receivables {

void eachInvoice(const Query<Artrans>& rows, const std::function<void(InvoiceRows&)>& visit, SameInvoice same)
{
    const bool byClient = same == SameInvoice::ByClientAndNumber;
    const Order order = byClient ? Order{&Artrans::number, &Artrans::invoicenbr} : Order{&Artrans::invoicenbr};
    const auto belongTogether = [byClient](const Artrans& a, const Artrans& b) {
        return a.invoicenbr == b.invoicenbr && (!byClient || a.number == b.number);
    };

    InvoiceRows invoice;
    rows.orderBy(order).each([&](const Artrans& row) {
        if (!invoice.empty() && !belongTogether(invoice.front(), row)) {
            visit(invoice);
            invoice.clear();
        }
        invoice.push_back(row);
    });
    // A group is handed over when the next one begins, so the last one is still waiting here.
    if (!invoice.empty())
        visit(invoice);
}

Decimal openAmount(const Artrans& row)
{
    if (isReduction(row))
        return -row.amount;
    // A folded charge counts as zero because the invoice row already contains it. Invoice 100,
    // payment 30 and unfolded charge 5 leave 75 open.
    return arcode::invoices.contains(row.transcode) || isUnfoldedCharge(row) ? row.amount : 0;
}

Date invoiceDate(const InvoiceRows& invoice)
{
    // Needs at least one row, which eachInvoice guarantees.
    const auto billing = std::ranges::find_if(invoice, isBilling);
    return (billing == invoice.end() ? invoice.front() : *billing).transdate;
}

bool addToCredit(const Database& db, const std::string& client, Decimal amount)
{
    const auto row = db.from(arcustmr).where(&Arcustmr::number, client).limit(1);
    // The sum is formed from the stored balance, not from a copy read earlier.
    return row.update({{&Arcustmr::parpay, col(&Arcustmr::parpay) + amount}}) > 0;
}

} // namespace talvs::receivables
