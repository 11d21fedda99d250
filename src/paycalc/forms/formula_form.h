#pragma once

#include "data/deductions.h"
#include "shell/screen.h"

namespace talvs::paycalc {

/// The deduction editor: a record's formula, the amounts that make its base, and its non-cash flags.
class FormulaForm : public Screen {
public:
    FormulaForm(Workstation& station, RowId deduction);

private:
    Item switches();
    Item formula();
    Item base();
    Item legend();
    void buildFormula();

    Cursor<Prdeduct> deduction_;
    Handle formula_;
};

} // namespace talvs::paycalc
