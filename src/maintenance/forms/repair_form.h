#pragma once

#include "shell/screen.h"

namespace talvs::maintenance {

/// `repair`: checks one table of the data directory, ticks a box for each fault found, and mends it on request.
class RepairForm : public Screen {
public:
    explicit RepairForm(Workstation& station);

private:
    struct Finding {
        int result; // a failure below 0, or a flag
        const char* caption;
        bool found = false;
    };

    Item boxes(int first, int last);
    void chooseTable();
    /// `docheck`
    void check();
    void fix();

    std::string myfile_; // the chosen table's name; blank until one is chosen
    std::array<Finding, 14> findings_;
};

} // namespace talvs::maintenance
