#pragma once

#include "data/benefits.h"
#include "employees/forms/employee_screen.h"

namespace talvs::employees {

/// `bendata`: the vacation and sick hours. What the accrual calculators work out is read-only.
class BenefitForm : public EmployeeScreen {
public:
    BenefitForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    Cursor<Benefit> benefit_;
};

} // namespace talvs::employees
