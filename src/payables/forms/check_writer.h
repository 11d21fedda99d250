#pragma once

#include "data/ap_checks.h"
#include "data/deductions.h"
#include "payables/invoice_selection.h"
#include "shell/screen.h"

namespace talvs::payables {

/// `wcheck`: writes AP checks by hand and corrects the queued ones, in payee-name order.
class CheckWriter : public Screen {
public:
    CheckWriter(Workstation& station, RowId start);

private:
    Item check();
    Item payee();
    Item options();
    Item commands();
    Field box(const ColumnRef& column) { return field(checks_, column); }
    std::string amountInWords() const;
    void add();
    void finishAdd(const CheckPayee& payee, const InvoiceSelection& selection);
    void erase();
    void find();
    void printFromList();
    void chooseBank();
    void invoiceWhenPaid();
    void deductionList();

    Cursor<Acccheck> checks_{*this, acccheck, {&Acccheck::name, rowId()}};
    bool digitsShown_ = true; // the amount's box shows digits until the first refresh after opening
    Handle dateBox_;
};

/// `appaywho`: the invoice selection of one payee. However it closes, what it holds is the answer.
class InvoiceSelectionView : public Screen {
public:
    InvoiceSelectionView(Workstation& station, const std::string& payee);

    const InvoiceSelection& selection() const { return selection_; }

private:
    Item figures();
    std::size_t current() const;
    void show(std::optional<RowId> row = {});
    void split();

    InvoiceSelection selection_;
    Cursor<SelectionRow> rows_{*this};
};

/// `apelist`: the employee deductions owed to one payee.
class DeductionList : public Screen {
public:
    DeductionList(Workstation& station, const std::string& payee);

private:
    std::string payee_;
    Cursor<Aplist> list_;
};

} // namespace talvs::payables
