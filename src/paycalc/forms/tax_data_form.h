/*
 * Declares the form that edits an employee's tax set-up, with cursors on the stored records and
 * separate, unstored inputs for its hours calculator.
 */
#pragma once

#include "data/employees.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::paycalc {

/// `paydata`: an employee's withholding set-up.
class TaxDataForm : public Screen {
public:
    TaxDataForm(Workstation& station, screens::EmployeeRef employee);

private:
    Item personal();
    Item withholding();
    Labelled taxCode(const std::string& caption, ScreenKey<std::string, std::string> picker,
                     std::string Premploy::*code, std::string Premploy::*exemptions);
    Item w4Steps();
    Item payment();
    Item hiringCreditForm();
    Item hoursCalculator();
    void calculateHours();
    // Counts 365 days, not a calendar year: from 1 March 2024 it gives 2 March 2023.
    Date yearAgo() const { return today() - 365; }

    // Must stay declared before the cursors, which are initialised from its number.
    const screens::EmployeeRef who_;
    Cursor<Premploy> employee_;
    Cursor<AddEmpInfo> facts_;
    Cursor<HireEmpInfo> hiring_;

    // The hours calculator
    std::string client_;
    Date from_ = yearAgo();
    bool regular_ = true;
    bool overtime_ = false;
    bool doubleTime_ = false;
    Decimal hours_;
};

} // namespace talvs::paycalc
