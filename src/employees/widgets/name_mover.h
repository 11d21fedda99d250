#pragma once

#include "employees/name_list.h"
#include "shell/screen.h"

namespace talvs::employees {

/// Which list a NameMoverForm edits.
struct MovedList {
    enum Listed { ByName, AsStored };

    std::string title;
    NameList (*of)(const Database&, const std::string& owner);
    Listed listed = ByName;
};

/// Adds and removes many names at once. Nothing is written before "Update Data".
class NameMoverForm : public Screen {
public:
    NameMoverForm(Workstation& station, const std::string& owner, const MovedList& moved);

private:
    NameList list_;
    MoverLists names_;
};

} // namespace talvs::employees
