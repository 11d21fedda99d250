/*
 * Shows an employee's benefit record as vacation, sick pay and holiday groups. The constructor
 * first puts the cursor on the right row and then builds the fields through three small helpers,
 * which settle whether hours can be typed and how start dates are entered.
 */
#include "employees/forms/benefit_form.h"

#include "data/employees.h"
#include "shell/dates.h"

namespace talvs::employees {

BenefitForm::BenefitForm(Workstation& station, const screens::EmployeeRef& employee)
    : EmployeeScreen(station, "Benefit Data", employee), benefit_(*this, benefit, {}, own())
{
    // benefitOf() is asked just for a number that has a master record; otherwise the cursor stays
    // as own() left it.
    if (findEmployee(db(), number()))
        benefit_.goTo(benefitOf(db(), number()).rowId);

    const auto keyed = [this](Decimal Benefit::*column) { return field(benefit_, column); };
    // Builds on keyed(), so the column is bound in the same way but cannot be typed over:
    // "Eligible Vac Hrs" takes input, "Used Vac Hrs" does not.
    const auto calculated = [&](Decimal Benefit::*column) { return keyed(column).readOnly().skipped(); };
    // Gives the vacation and sick start dates the same tip and date entry; a change here reaches
    // both.
    const auto start = [this](Date Benefit::*column) {
        return dateField(*this, field(benefit_, column).tip("Start date to compute hrs earned if date method is used"));
    };
    setContents(Column{
        Label{"Benefits"}.heading(),
        Row{
            Group{"Vacation",
                  Fields{
                      {"Eligible Vac Hrs", keyed(&Benefit::emp_eligvc)},
                      {"Earned  Vac Hrs", calculated(&Benefit::vcwilllget)},
                      {"Used Vac Hrs", calculated(&Benefit::vcused)},
                      {"Previous Vac Hrs", keyed(&Benefit::pvcearned)},
                      {"Lost Vac Hrs", calculated(&Benefit::vcwkneed)},
                      {"Start Date", start(&Benefit::vcdate)},
                  },
                  tick("VC Pay", benefit_, &Benefit::pvcqual)
                      .tip("Check this box if employee has previously qualified for vacation pay")},
            Group{"Sick Pay",
                  Fields{
                      {"Eligible Sick Hrs", keyed(&Benefit::emp_eligsk)},
                      {"Earned Sick Hrs", calculated(&Benefit::skwilllget)},
                      {"Used Sick Hrs", calculated(&Benefit::skused)},
                      {"Previous Sick Hrs", keyed(&Benefit::pskearned)},
                      {"Lost Sick Hrs", calculated(&Benefit::skwkneed)},
                      {"Start Date", start(&Benefit::skdate)},
                  },
                  tick("Prev Qual SK Pay", benefit_, &Benefit::pskqual)
                      .tip("Check this box if employee has previously qualified for sick pay")},
        }
            .shares({1, 1}),
        Group{"Holidays", tick("Eligible For Holiday Pay", benefit_, &Benefit::holiday)
                              .tip("Check this box if employee is eligible for holiday pay")},
    });
}

} // namespace talvs::employees
