#pragma once

#include "shell/screen.h"
#include "yearend/history_file.h"

namespace talvs::yearend {

/// `create_prhistory_file`, "Create Payroll History File": rebuilds the hours history from the chosen year folders.
class HistoryForm : public Screen {
public:
    explicit HistoryForm(Workstation& station);

private:
    void pickFolder(std::size_t year);
    void create();

    std::vector<HistoryYear> years_;
    std::vector<std::string> folders_; // as typed in each year's box
};

} // namespace talvs::yearend
