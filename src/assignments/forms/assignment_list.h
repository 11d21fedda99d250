#pragma once

#include "assignments/forms/assignment_screen.h"
#include "shell/screens/employees.h"

namespace talvs::assignments {

/// `assignb`: an employee's assignments in a grid. What is entered here touches nothing but the assignment.
class AssignmentList : public AssignmentScreen {
public:
    AssignmentList(Workstation& station, const screens::EmployeeRef& employee);

private:
    GridColumns columns();
    GridColumn dateColumn(const char* heading, Date Prassign::*date);
    void readClientNames();
    void pickStatus();
    bool confirmDeletion() override;

    std::map<std::string, std::string> clientNames_;
    std::int64_t namesReadAt_ = -1; // the revision of the assignments
};

} // namespace talvs::assignments
