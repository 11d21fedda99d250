#pragma once

#include "shell/screen.h"

namespace talvs::yearend {

/// `getyend`, "Archive Year": the year of the archive as four digits, starting on the year of the day 365 days ago.
/// It has no cancel, and it closes only on four digits.
std::string getyend(Date today);

/// "Yearly Initialization": asks the year and copies the data directory into its folder. An existing folder is
/// overwritten after a question, or with `refuseExisting` refused with its path.
void archiveYear(Screen& screen, bool refuseExisting);
/// "Yearly Employee Purge": the carry of the year, the purge criteria, the purge and its listing.
void purgeEmployees(Screen& screen);

/// `yearend1`, "Year End Processing": the yearly archive into a year folder, the new-year purge, and the door to the
/// hours history.
class YearEndForm : public Screen {
public:
    explicit YearEndForm(Workstation& station);
};

} // namespace talvs::yearend
