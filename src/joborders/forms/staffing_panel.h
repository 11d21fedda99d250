#pragma once

#include "data/employees.h"
#include "joborders/forms/current_order.h"
#include "joborders/staffing.h"
#include "shell/locators.h"
#include "shell/screen.h"

namespace talvs::joborders {

/// The staffing list of the current order, with all that is done to its lines. It keeps up with what other windows and
/// workstations do to the assignments and the employees.
class StaffingPanel {
public:
    StaffingPanel(Screen& screen, CurrentOrder& current);

    Item card();
    /// Reads the list again and stands on its first line.
    void showassn();
    void focus() const { name_.focus(); }

private:
    Item grid();
    Item colourKey();
    Item employeeDetails();
    Item commands();

    /// Reads the list again if it may have changed, and stays on the current line.
    void catchUp();
    std::int64_t changeCount() const;
    void goToAssignment(RowId assignment);

    void addemp(By by);
    bool wantsToAdd(const Premploy& employee) const;
    void findemp();
    void removeCandidates();
    void openCalendar(Date month);

    void changeGlobalStatus();
    void changeJobStatus();
    void resetOfferFlags();
    /// An action on the employee of the current line, which is refused for staff whom the user may not see.
    Action onEmployee(Action action);

    Screen& screen_;
    CurrentOrder& current_;
    StaffingList list_;
    std::int64_t seenChanges_ = -1;
    Cursor<StaffingLine> lines_;
    Cursor<Prassign> assignment_; // the stored rows behind the current line
    Cursor<Premploy> employee_;
    CellHandle name_;
};

} // namespace talvs::joborders
