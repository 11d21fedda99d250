#pragma once

#include "data/ap_checks.h"
#include "platform/store/database.h"

// Choosing the invoices that a check pays, and the check that the check writer then queues.
namespace talvs::payables {

/// One invoice of the payee, as the invoice selection lists it. `stmtprc` is the tick, `amount` what the check pays
/// on it, `am_paid` its balance and `paid` that the balance is zero.
struct SelectionRow : Aptrans {
    DERIVED_RECORD(SelectionRow, Aptrans);
    COLUMN(tcharges, Number<10, 2>); // the invoice's charges
    COLUMN(tpaid, Number<10, 2>);    // its payments
    COLUMN(tbalance, Number<10, 2>); // its balance
};

/// `appaywho`: the payee's open invoices, one row each, read once; the ticks live only here.
class InvoiceSelection {
public:
    static InvoiceSelection of(const Database& db, const std::string& payee);

    /// The listed rows, in their current order.
    std::vector<SelectionRow>& rows() { return rows_; }
    const std::vector<SelectionRow>& rows() const { return rows_; }

    /// Ticks or clears a row; a charge row's tick takes its invoice's amount into the check.
    void tick(std::size_t row, bool on);
    /// What the check pays on an invoice that is not ticked.
    void setAmount(std::size_t row, Decimal amount);
    /// "Pay All Unpaid Invoices": every row ticked, and the check pays every listed charge row.
    void payAll();
    /// Its right click: nothing ticked, and the check at zero.
    void clearAll();

    /// "Amount Of Check".
    Decimal amountOfCheck() const { return amount_; }
    Decimal charges() const { return charges_; }
    Decimal payments() const { return payments_; }
    /// "Balance" of the line "TOTAL".
    Decimal balance() const { return charges_ - amount_ - payments_; }

    /// Whether "Split Overpayment" may be used on the row.
    bool overpaid(std::size_t row) const { return rows_.at(row).amount < 0; }
    /// "Split Overpayment": moves the overpayment of the row's invoice onto the payee's other open invoices, in the
    /// ledger itself, in one transaction. `shown` holds the row ids of the listed rows in the order that the list
    /// shows them, sorted by a heading or not: the other invoices take the overpayment in that order, and a row left
    /// out of it takes none. Returns the row that is current afterwards.
    std::size_t split(const Database& db, std::size_t row, const std::vector<RowId>& shown);

    /// The invoices ticked and what the check pays on each, in ascending invoice number.
    std::vector<InvoiceItem> ticked() const;

private:
    void recount();
    /// The places in rows() of those row ids, in their order.
    std::vector<std::size_t> inOrder(const std::vector<RowId>& shown) const;

    std::string payee_;
    std::vector<SelectionRow> rows_;
    Decimal charges_, payments_, amount_;
};

/// A payee that the check writer offers, with its expense account's control number and name.
struct CheckPayee {
    Apcustmr payee;
    std::string crename;
    std::string ledgerName;
};
/// The payees whose expense account is in the chart, by name; blank names are left out.
std::vector<CheckPayee> checkPayees(const Database& db);

/// The check writer's Add: a check of the ticked invoices, stored complete, when it pays more than zero.
std::optional<Acccheck> writeCheck(const Database& db, const CheckPayee& payee, const InvoiceSelection& selection,
                                   Date today);

} // namespace talvs::payables
