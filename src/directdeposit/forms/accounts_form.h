/*
 * Declares the form that edits how one employee is paid, over three rows that belong to the same
 * employee.
 */
#pragma once

#include "data/direct_deposit.h"
#include "data/employees.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::directdeposit {

/// `dirdep`: how one employee is paid, and into which accounts.
class AccountsForm : public Screen {
public:
    AccountsForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    Item primaryAccount();
    Item secondAccount();

    bool mayChangeDeposit(bool on);
    void depositChanged();
    bool mayChangePaycard(bool on);
    void turnDepositOff();

    bool mayChangeSecondDeposit(bool on);
    void turnSecondOff();
    void amountLeft();
    void percentLeft();

    void finish();
    void showStatus();

    // Must stay first of the three cursors: its initializer is the one that checks the employee.
    Cursor<Premploy> employee_;
    Cursor<AddEmpInfo> extras_;
    Cursor<Dirdep2> second_;
    // Both boxes start open whatever the row holds; leaving one of them decides whether the other
    // stays open.
    bool amountEnabled_ = true;
    bool percentEnabled_ = true;
};

} // namespace talvs::directdeposit
