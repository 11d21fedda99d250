#pragma once

#include "payables/history.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::payables {

/// `ptrans`: one payee's transactions with a running balance, as they stood when the window opened.
class HistoryView : public Screen {
public:
    HistoryView(Workstation& station, const Picked& payee);

private:
    Item transactions();
    Item currentRow();
    Item totals();
    void printHistory();

    Apcustmr payee_;
    Cursor<HistoryRow> rows_{*this};
    PayableFigures payee_figures_;
    PayableFigures ledger_;
};

struct EmployeeName : Record {
    RECORD(EmployeeName);
    COLUMN(emp_name, Text<40>);
};

/// `apdedu`: the employees whose deductions are paid to one payee.
class DeductionPayers : public Screen {
public:
    DeductionPayers(Workstation& station, const std::string& payee);

private:
    Cursor<EmployeeName> names_{*this};
};

} // namespace talvs::payables
