#pragma once

#include "invoicing/billing.h"
#include "invoicing/forms/invoice_list_screen.h"

namespace talvs::invoicing {

/// `invoice`: bills the posted time, and lists the invoices of the latest run.
class InvoiceRunScreen : public InvoiceListScreen {
public:
    explicit InvoiceRunScreen(Workstation& station);

private:
    void printQualifyingTime();
    void generate();

    RunTotals totals_;
};

/// `einvoice`: lists the invoices of all earlier runs.
class InvoiceHistoryScreen : public InvoiceListScreen {
public:
    explicit InvoiceHistoryScreen(Workstation& station);
};

} // namespace talvs::invoicing
