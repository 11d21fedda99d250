/*
 * Declares the screen for a single assignment, put together from functions that each build one
 * part, with its own versions of two steps of AssignmentScreen.
 */
#pragma once

#include "assignments/forms/assignment_screen.h"
#include "shell/screens/assignments.h"

namespace talvs::assignments {

/// `assign`: an employee's assignments, one at a time.
class AssignmentForm : public AssignmentScreen {
public:
    AssignmentForm(Workstation& station, const screens::AssignmentArgs& args);

private:
    Item placement();
    Item rates();
    Item orderInformation();
    Label statusLabel();
    Field statusBox();
    Field endDateBox();
    Button ledgerButton();

    void setStatus(const std::string& code);
    void setEndDate(Date enddate);
    void checkDates();
    void printSchedule();
    void reassign() override;
    bool confirmDeletion() override;

    // Tied to the start date box in placement(); endDateBox() and reassign() move the cursor
    // through it.
    Handle startDate_;
};

} // namespace talvs::assignments
