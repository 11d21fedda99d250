#pragma once

#include "data/deductions.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"
#include "timecards/verification.h"

namespace talvs::timecards {

/// `prepayck`: the tax set-up and the deductions of everybody who is about to be paid.
class VerificationForm : public Screen {
public:
    explicit VerificationForm(Workstation& station);

private:
    Item taxSetUp();
    Labelled taxLine(const char* caption, std::string Premploy::*code, std::string Premploy::*exemptions,
                     ScreenKey<std::string, std::string> picker);
    Item filter();
    Item employeeGrid();
    Item commands();

    /// Reads the set-ups again if any employee has changed.
    void catchUpSetUps();
    const Premploy& setUpOf(const UnpaidLine& line) const;
    /// Lists the employees who pass the filter, and `besides`.
    void narrow(const std::optional<std::string>& besides = {});
    void filterChanged();

    void find();
    void openForEmployee(ScreenKey<screens::EmployeeRef> key);

    const std::vector<UnpaidLine> unpaid_ = unpaidLines(db(), can(Right::ViewStaff));
    TaxSetUps setUps_;
    std::optional<std::int64_t> setUpsReadAt_; // the change count of `premploy`
    TaxGaps gaps_;
    bool dofilter_ = false;
    std::optional<std::set<std::string>> listed_; // nothing while all are

    Cursor<UnpaidLine> lines_{*this};
    Cursor<Premploy> employee_{*this, premploy};
    Cursor<Prdeduct> deductions_{*this, prdeduct};
};

} // namespace talvs::timecards
