#pragma once

#include "data/company.h"
#include "data/invoices.h"
#include "data/receivables.h"
#include "data/timecards.h"
#include "invoicing/client_names.h"
#include "platform/core/progress.h"

// The arithmetic of the invoice run, with no database in sight.
namespace talvs::invoicing {

/// The numbers and totals of a run, which `savinv` keeps until the next.
struct RunTotals {
    std::int64_t firstInvoice = 0;
    std::int64_t invoices = 0;
    Decimal billed; // with sales tax
    std::int64_t payNoBillLines = 0;
    Decimal payNoBill;
    Decimal salesTax;
    Decimal taxable;
    Decimal nonTaxable;

    std::int64_t nextInvoice() const { return firstInvoice + invoices; }
};

/// What a run needs to know besides the lines.
struct BillingTerms {
    Prclient company;
    Clients clients;
    std::map<std::string, Decimal, std::less<>> compRates; // workers' compensation per pay dollar, by skill code
    Date runDate;
    std::string stamp; // for the lines that have none yet
    std::int64_t firstInvoice = 1;
};

struct Billing {
    std::vector<Arinvrcd> lines; // each invoice's time lines, then its summary rows
    std::vector<Artrans> ledger; // one row an invoice
    RunTotals totals;
};

/// Makes one invoice of the unbilled lines of each client, PO, ledger account and week. The lines that go on an invoice
/// get its number, and the stamp if they have none.
Billing bill(std::vector<Postempt>& posted, const BillingTerms& terms, Progress& progress);

/// A tax rate as the "ST" row's `rate` holds it: 0.0625 is " 6.2500".
std::string percentText(Decimal fraction);
/// Whether the company taxes only a part of each invoice.
bool taxesAPart(const Prclient& company);

} // namespace talvs::invoicing
