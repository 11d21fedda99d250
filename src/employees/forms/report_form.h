#pragma once

#include "employees/forms/employee_screen.h"
#include "employees/reports.h"

namespace talvs::employees {

/// `getrepor`: prints any of the reports about one employee, as one job.
class ReportForm : public EmployeeScreen {
public:
    ReportForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    void printTicked();

    std::map<EmployeeReport, bool> ticked_;
};

} // namespace talvs::employees
