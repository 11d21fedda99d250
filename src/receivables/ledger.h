#pragma once

#include "data/receivables.h"
#include "platform/store/query.h"

// What the rules of receivables share. Each screen and report reckons a balance a little differently, and says how.
namespace talvs::receivables {

/// The rows of one invoice, in the order in which they were added.
using InvoiceRows = std::vector<Artrans>;

/// What makes rows belong together, and so also the order in which the invoices come.
enum class SameInvoice { ByClientAndNumber, ByNumberAlone };

/// Streams the query's rows, one invoice at a time. `visit` must not use the database.
void eachInvoice(const Query<Artrans>& rows, const std::function<void(InvoiceRows&)>& visit,
                 SameInvoice same = SameInvoice::ByClientAndNumber);

/// A payment, credit, discount or write-off.
inline bool isReduction(const Artrans& row)
{
    return arcode::reductions.contains(row.transcode);
}
/// A charge that still counts by itself, not yet being part of its invoice row's amount.
inline bool isUnfoldedCharge(const Artrans& row)
{
    return arcode::charges.contains(row.transcode) && !row.am_updated;
}
inline bool isFoldedCharge(const Artrans& row)
{
    return arcode::charges.contains(row.transcode) && row.am_updated;
}
/// Code 500 or any above it.
inline bool isBilling(const Artrans& row)
{
    return val(row.transcode) >= arcode::invoices.first;
}

/// What the row adds to its invoice's open balance.
Decimal openAmount(const Artrans& row);
/// The date from which the invoice ages: that of its billing, or of its first row when it has none.
Date invoiceDate(const InvoiceRows& invoice);

/// Adds to a client's credit balance, or takes from it. False when there is no such client.
bool addToCredit(const Database& db, const std::string& client, Decimal amount);

} // namespace talvs::receivables
