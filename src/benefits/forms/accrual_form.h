#pragma once

#include "benefits/calculation.h"
#include "shell/screen.h"

namespace talvs::benefits {

/// The six accrual calculators: vacation or sick pay, for every person on file, the open check batch or one
/// employee. The settings live while the window is open and outlast it only when saved.
class AccrualForm : public Screen {
public:
    AccrualForm(Workstation& station, Kind kind, Reach reach);
    AccrualForm(Workstation& station, const std::string& employee, Kind kind);

private:
    AccrualForm(Workstation& station, Calculator calculator);

    /// A tier's step, hours per step and bound, and what follows on the line: the Then that opens the next tier.
    Item tierLine(Decimal& step, Decimal& earned, Decimal& reached, const std::string& number, Item next);
    void calculateNow();
    void printBalances(bool nonZeroOnly);

    Calculator calculator_;
    AccrualSettings settings_;
    bool calculated_ = false;
};

} // namespace talvs::benefits
