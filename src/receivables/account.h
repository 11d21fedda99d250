#pragma once

#include "platform/core/progress.h"
#include "platform/printing/report.h"
#include "receivables/ledger.h"

// One client's account, as its view shows it.
namespace talvs::receivables {

/// A copy of the client's ledger rows, by invoice. `payment` is set by the code, also on rows that no statement update
/// has reached, and an empty `o_t_date` is the row's own date.
std::vector<Artrans> readAccount(const Database& db, const std::string& client);

/// What some rows come to: a whole account, or one invoice of it.
struct AccountFigures {
    Decimal charges;
    Decimal payments;
    Decimal salesTax;
    Artrans billing; // the last invoice row; blank when there is none
    Date lastPayment;
    Date lastCharge;
    Date oldestUnpaid; // going by accepted payments only

    void add(const Artrans& row);
    Decimal balance() const { return charges - payments; }
};

AccountFigures figuresOf(const std::vector<Artrans>& account, Progress& progress);
AccountFigures figuresOfInvoice(const std::vector<Artrans>& account, std::int64_t invoice);

/// The open amount of a row. An accepted payment has none: its invoice row's `am_paid` holds it.
Decimal get_am(const Artrans& row);

/// The client's transactions on the invoices of a period, in the order given.
Report arprt(const Database& db, const std::string& client, const std::vector<Artrans>& account, DateRange period);

} // namespace talvs::receivables
