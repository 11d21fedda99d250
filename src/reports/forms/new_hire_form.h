#pragma once

#include "shell/screen.h"

namespace talvs::reports {

/// "Employee New Hire List": a period that opens on the last seven days, and Print Report, which prints the list
/// and closes the window.
class NewHireForm : public Screen {
public:
    explicit NewHireForm(Workstation& station);

private:
    void print();

    DateRange dates_;
};

} // namespace talvs::reports
