#pragma once

#include "data/code_tables.h"
#include "paycalc/deduction_entry.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::paycalc {

/// What the two views of an employee's deductions share.
class DeductionScreen : public Screen {
protected:
    DeductionScreen(Workstation& station, screens::EmployeeRef employee);

    /// It does not leave an incomplete record.
    Navigator navigator();
    /// Puts the cursor where something is missing.
    virtual void goTo(Omission::Entry) {}

    const screens::EmployeeRef employee_;
    Cursor<Prdeduct> deduction_;
    Cursor<Prdedtxt> text_{*this, prdedtxt};
};

/// `prdeduct`: one deduction at a time.
class DeductionForm : public DeductionScreen {
public:
    DeductionForm(Workstation& station, screens::EmployeeRef employee);

private:
    Item schedule();
    Item amounts();
    Item payee();
    Item flags();
    Item commands();
    /// A box whose label reads "Not Used" on a record of code E.
    Labelled unusedByCredit(const char* caption, Field box);

    bool isCredit() const { return deduction_->ded_code == dedcode::earnedIncomeCredit; }
    void goTo(Omission::Entry entry) override;
    void chooseCode();
    void choosePayee();
    void add();
    void erase();

    Handle code_, interval_, frequency_, type_, payee_, navigator_;
};

/// `prdeductb`: all of them in a grid.
class DeductionGridForm : public DeductionScreen {
public:
    DeductionGridForm(Workstation& station, screens::EmployeeRef employee);
};

} // namespace talvs::paycalc
