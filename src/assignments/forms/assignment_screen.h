#pragma once

#include "data/assignments.h"
#include "data/employees.h"
#include "shell/locators.h"
#include "shell/screen.h"

namespace talvs::assignments {

/// What the two windows over one employee's assignments have in common.
class AssignmentScreen : public Screen {
protected:
    AssignmentScreen(Workstation& station, const std::string& emp_number, std::string emp_name);

    /// "Assignments  --  " and the employee's name.
    std::string caption() const;

    /// The assignment's notes beside the employee's interview comments.
    Item memos();
    /// The row of commands, with the window's own `print` button and its `others`.
    Item commands(Button print, Items others = {});

    void openClient();
    void openJobOrder();
    void pickSkill(By by);
    virtual void reassign();
    virtual bool confirmDeletion() = 0;

    Cursor<Premploy> employee_;
    Cursor<Prassign> assignment_;
    Handle navigator_;

private:
    void enterComments();
    void erase();

    std::string employeeName_;
    Handle close_;
};

} // namespace talvs::assignments
