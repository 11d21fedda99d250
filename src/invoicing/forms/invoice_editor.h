#pragma once

#include "invoicing/invoice.h"
#include "shell/screen.h"

namespace talvs::invoicing {

enum class EditedRun { Latest, Earlier };

/// `invedit` and `einvedit`: correct one invoice. Its totals and its row in the ledger follow at each recompute,
/// which also comes with opening, leaving and closing the window.
class InvoiceEditor : public Screen {
public:
    InvoiceEditor(Workstation& station, std::int64_t number, EditedRun run);

private:
    Item lines(EditedRun run);
    Item lineButtons();
    Item totals(EditedRun run);

    void recompute() { totals_ = invoice_.dototal(); }
    void pickCode();
    void pickEmployee();
    void copyLine();
    void deleteLine();
    void changePurchaseOrder(const std::string& typed);
    void editSalesTax();
    void deleteSalesTax();

    const Invoice invoice_;
    InvoiceTotals totals_;
    Cursor<Arinvrcd> lines_;
    bool editingNonTaxable_ = false;
    bool editingTaxRate_ = false;
    Handle nonTaxable_;
    CellHandle employee_;
};

} // namespace talvs::invoicing
