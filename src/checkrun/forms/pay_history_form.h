#pragma once

#include "checkrun/pay_history.h"
#include "platform/forms/kit.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::checkrun {

/// `payview`: one employee's checks of the year beside the year's totals, as they stood when the window opened.
class PayHistoryForm : public Screen {
public:
    PayHistoryForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    struct Line {
        std::string caption;
        Decimal Check::*amount;
        Decimal Check::*hours = nullptr;
    };

    Item detail();
    Item earnings();
    /// The check's amounts and the year's.
    Item amounts(const char* title, const std::vector<Line>& lines);
    Item deductions(std::string_view codes);
    Item exemptions();
    void addFigures(Items& cells, const std::string& name, Decimal Check::*column);
    Item summary();
    void printRegister(const char* layout);

    std::string name_;
    Cursor<PaidCheck> checks_{*this};
    std::optional<Check> year_;
};

/// `emppay`: the whole check history by employee name, to look through.
class HistoryListForm : public Screen {
public:
    explicit HistoryListForm(Workstation& station);

private:
    Cursor<Emppay> checks_{*this};
};

} // namespace talvs::checkrun
