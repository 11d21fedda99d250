#pragma once

#include "data/employees.h"
#include "platform/printing/report.h"

// The reports about one employee. Every layout can read the master record as `employee`.
namespace talvs::employees {

enum class EmployeeReport {
    Master,
    Industrial,
    Clerical,
    Customizable,
    Adjustments,
    Assignments,
    Interview,
    Contacts,
    Resume,
};

struct ReportChoice {
    EmployeeReport report;
    const char* caption;
    const char* status; // shown while it prints
};

/// In the order in which they print.
inline constexpr std::array<ReportChoice, 9> reportChoices{{
    {EmployeeReport::Master, "Employee Master", "Employee Master Report"},
    {EmployeeReport::Industrial, "Industrial", "Employee Industrial Report"},
    {EmployeeReport::Clerical, "Clerical", "Employee Clerical Report"},
    {EmployeeReport::Customizable, "Customizable", "Employee Customizable Report"},
    {EmployeeReport::Adjustments, "Adjustments", "Employee Adjustments Report"},
    {EmployeeReport::Assignments, "Assignments", "Employee Assignments Report"},
    {EmployeeReport::Interview, "Interview/Comments", "Employee Interview/Comments Report"},
    {EmployeeReport::Contacts, "Contact Information", "Employee Contact Report"},
    {EmployeeReport::Resume, "Resume", "Employee Resume Report"},
}};

/// The layouts of one report with their data. Only the contact report looks at `contactDates`.
std::vector<Report> prepare(const Database& db, const Premploy& employee, EmployeeReport report,
                            DateRange contactDates);

} // namespace talvs::employees
