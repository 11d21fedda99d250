#pragma once

#include "data/skills.h"
#include "employees/name_list.h"
#include "shell/screen.h"

// The editors of the lists whose names come from a code table.
namespace talvs::employees {

/// A grid of one employee's list. Add picks a name; Del does not ask.
class NameGridForm : public Screen {
protected:
    NameGridForm(Workstation& station, const char* title, const TableInfo& table, ColumnRef name,
                 const std::string& number);

    using PickName = std::optional<std::string> (*)(const Database&);
    void layOut(Grid grid, const NameList& list, PickName pick);

    AnyCursor rows_;

private:
    ColumnRef name_;
};

/// `softcler`: testing skills and their scores.
class TestingSkillsForm : public NameGridForm {
public:
    TestingSkillsForm(Workstation& station, const std::string& number);
};

/// `pradskl`: optional skills and their expiry dates.
class OptionalSkillsForm : public NameGridForm {
public:
    OptionalSkillsForm(Workstation& station, const std::string& number);
};

} // namespace talvs::employees
