#pragma once

#include "data/invoices.h"
#include "platform/store/query.h"

namespace talvs::invoicing {

/// An invoice's figures as its rows give them.
struct InvoiceTotals {
    Decimal subtotal;
    Decimal nonTaxable;
    Decimal taxable; // 0 unless the invoice is split into a taxable and a non-taxable part
    Decimal taxRate; // a fraction
    Decimal salesTax;
    std::optional<Decimal> onLedger; // with the charges folded into it; nothing without a ledger row

    Decimal total() const { return subtotal + salesTax; }
};

/// One invoice of the latest run or of the history, and the corrections that can be made to it.
/// Each correction is a transaction; one that returns totals has brought the summary rows and the ledger up to date.
class Invoice {
public:
    Invoice(Database db, const Table<Arinvrcd>& table, std::int64_t number)
        : db_(std::move(db)), table_(table), number_(number)
    {
    }

    std::int64_t number() const { return number_; }
    /// The condition that picks its time lines.
    Term timeLines() const;

    /// Recomputes the line amounts, the summary rows and the invoice's row in the ledger.
    InvoiceTotals dototal() const;

    /// Adds whichever of the "NT", "TX" and "ST" rows are missing, with no amounts yet.
    void addSalesTaxRows() const;
    InvoiceTotals setNonTaxable(Decimal amount) const;
    InvoiceTotals setTaxRate(Decimal fraction) const;
    InvoiceTotals deleteSalesTax() const;

    /// On the time lines only.
    void setLinesPurchaseOrder(const std::string& purchaseOrder) const;
    /// On the ledger row as well.
    InvoiceTotals changePurchaseOrder(const std::string& purchaseOrder) const;

private:
    Query<Arinvrcd> rows() const;
    /// The first row with that code.
    Query<Arinvrcd> row(std::string_view code) const;
    InvoiceTotals after(const std::function<void()>& change) const;
    std::optional<Decimal> carryToLedger(const InvoiceTotals& totals, bool hasRows) const;

    Database db_;
    const Table<Arinvrcd>& table_;
    std::int64_t number_;
};

/// A new line like this one, with the employee's name, the code, the hours and the rates left to be typed.
Arinvrcd copyCard(Arinvrcd line);

} // namespace talvs::invoicing
