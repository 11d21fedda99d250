#pragma once

#include "data/invoices.h"
#include "data/pay_cycle.h"
#include "platform/printing/report.h"

namespace talvs::invoicing {

using InvoiceNumbers = std::set<std::int64_t>;

/// The invoices as they go to the clients. Rows with no bill rate are left out, here and in the registers.
Report invoice2(const Database& db, const Table<Arinvrcd>& lines, const InvoiceNumbers& listed);

// Each of these two throws Refusal when the table has nothing to register, whichever invoices are listed.

/// The detail register: the lines that have a known code and an invoice in the ledger.
Report invreg(const Database& db, const Table<Arinvrcd>& lines, const InvoiceNumbers& listed);
/// The summary register: each invoice's subtotal and sales tax.
Report invregs(const Database& db, const Table<Arinvrcd>& lines, const InvoiceNumbers& listed);

/// The posted time that qualifies for billing.
Report arqual(const Database& db, const PayDates& dates);

/// The sales tax contained in the payments received in a period. It knows only of payments that a statement update
/// has reached.
Report staxrpt(const Database& db, DateRange period);

} // namespace talvs::invoicing
