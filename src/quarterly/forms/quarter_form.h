#pragma once

#include "shell/screen.h"

namespace talvs::quarterly {

/// `quarter`, "Quarterly Processing": the quarter's registers and reports, the rebuild of the totals, the federal
/// reconciliation and the hiring-incentive credit. It keeps only the month of the last rebuild.
class QuarterForm : public Screen {
public:
    explicit QuarterForm(Workstation& station);

    /// 0, or the month chosen in the last rebuild of the totals.
    int qmonth() const { return qmonth_; }

private:
    void printRegisters();
    void printDeductionRegisters();
    void printFederalReport();
    void printLocalReport();
    void printLocalReportWithLimit();
    void regenerate();
    void hireActDiscount();

    int qmonth_ = 0;
};

} // namespace talvs::quarterly
