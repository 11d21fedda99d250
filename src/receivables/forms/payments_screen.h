#pragma once

#include "receivables/payments.h"
#include "receivables/tables.h"
#include "shell/screen.h"

namespace talvs::receivables {

/// `arpaywho`: applies payments and adjustments to invoices. The grid shows one client's open invoices, or the batch.
/// Whenever it turns to something else its marked rows join the pending batch, which lives as long as the window.
class PaymentsScreen : public Screen {
public:
    explicit PaymentsScreen(Workstation& station);

private:
    Item finders();
    Item grid();
    GridColumn codeColumn(const CodeKind& kind, Term offered);
    Item figures();
    Item commands();

    void show(const Entries& entries);
    void retotal() { totals_ = camttopay(entries_.rows()); }
    void moveMarkedToBatch();
    void loadClient(const std::optional<std::string>& number);
    void showBatch();

    void pickCode(const CodeKind& kind, const Term& offered);
    void markAll(bool marked);
    void printEntries();
    void save();
    void restore();
    void post();

    Cursor<Arpayment> entries_{*this};
    Entries pending_;
    SavedBatch saved_;
    EntryTotals totals_;
    Date date_;          // `tdate`
    std::string client_; // blank while none is loaded
    Decimal credit_;     // its credit balance
    std::string caption_;
    bool showsBatch_ = false;
    CellHandle payBox_;
};

} // namespace talvs::receivables
