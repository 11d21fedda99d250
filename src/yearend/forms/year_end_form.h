#pragma once

#include "shell/screen.h"

namespace talvs::yearend {

/// `getyend`, "Archive Year": the year of the archive as four digits, starting on the year of the day 365 days ago.
/// It has no cancel, and it closes only on four digits.
std::string getyend(Date today);

/// `yearend1`, "Year End Processing": the yearly archive into a year folder, the new-year purge, and the door to the
/// hours history.
class YearEndForm : public Screen {
public:
    explicit YearEndForm(Workstation& station);

private:
    void initialize();
    void purgeEmployees();
};

} // namespace talvs::yearend
