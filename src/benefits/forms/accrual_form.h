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

    Item tierLine(Item opening, Decimal& step, Decimal& earned, Decimal& reached, const std::string& number);
    void calculateNow();
    void printBalances(bool nonZeroOnly);

    Calculator calculator_;
    AccrualSettings settings_;
    bool calculated_ = false;
};

} // namespace talvs::benefits
