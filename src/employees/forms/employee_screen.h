#pragma once

#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::employees {

/// A sub-screen of the employee form. It stays with the one employee whom it was given.
class EmployeeScreen : public Screen {
protected:
    EmployeeScreen(Workstation& station, const std::string& caption, screens::EmployeeRef employee)
        : Screen(station, caption), employee_(std::move(employee))
    {
        setTitle(titled(caption));
    }

    const std::string& number() const { return employee_.emp_number; }
    /// The employee's rows, in any table.
    Term own() const { return col("emp_number") == number(); }
    std::string titled(std::string_view caption) const
    {
        return trimmed(caption) + "  --  " + trimmed(employee_.emp_name);
    }

private:
    screens::EmployeeRef employee_;
};

} // namespace talvs::employees
