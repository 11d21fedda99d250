/*
 * Declares the contact log of one employee, which supplies the base log with its comment,
 * appointment text and category.
 */
#pragma once

#include "shell/contact_log.h"
#include "shell/screens/employees.h"

namespace talvs::employees {

/// `econlog`: the contacts with one employee or applicant.
class EmployeeLog : public ContactLog {
public:
    EmployeeLog(Workstation& station, const screens::EmployeeRef& employee);

private:
    Item availabilityList();
    void addContact(std::string notes);

    // A comment starts as a row with empty notes.
    void addComment() override { addContact({}); }
    std::vector<std::string> appointmentBody() const override;
    std::string appointmentCategory() const override { return "EMPLOYEE"; }

    // Set once, by the constructor; new contacts and the master record lookup both depend on it.
    std::string number_;
    std::string availability_;
};

} // namespace talvs::employees
