#pragma once

#include "quarterly/reconciliation.h"
#include "shell/screen.h"

namespace talvs::quarterly {

/// `qrecscr`, "Quarterly Reconciliation ": the quarter's federal liabilities beside the tax payees' charges, with a
/// posting of each difference.
class ReconciliationForm : public Screen {
public:
    ReconciliationForm(Workstation& station, const QuarterLiabilities& liabilities, int mwhqtr, int myyear);

private:
    Item liabilityBlock();
    Item payeeBlock();
    Items payeeRow(ReconRow row, const char* caption);
    void choosePayee(ReconRow row);
    void transfer(ReconRow row);
    void getBalances();
    void printReconciliation();
    RowFigures figures(ReconRow row) const { return figuresOf(row, recon_, sums_); }

    Reconciliation recon_;
    PostedSums sums_;
};

} // namespace talvs::quarterly
