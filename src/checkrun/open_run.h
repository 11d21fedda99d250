#pragma once

#include "checkrun/sides.h"
#include "data/deductions.h"
#include "data/payables.h"

namespace talvs::checkrun {

/// What one side of a run owes under one tax code, or to one deduction payee.
struct Liability : Record {
    RECORD(Liability);
    COLUMN(code, Text<4>);    // the tax code, or the deduction code of the payee's last row
    COLUMN(apacct, Text<10>); // payee; blank when a tax has none
    COLUMN(apacctname, Text<40>);
    COLUMN(amount, Money);
};
using Liabilities = std::vector<Liability>;

/// The temps or the staff of a run. Each list is in the order of its codes or payees, and holds no zero.
struct RunSide {
    bool isStaff = false;
    Check totals;
    Liabilities state;
    Liabilities local;
    Liabilities unemployment;
    Liabilities deductions;
    Liabilities benefits; // non-cash

    /// The employees' share and the employer's equal one.
    Decimal fica() const { return totals.snp_fica * 2; }
    /// Everything withheld that is neither a federal or state tax nor an advance.
    Decimal miscDeductions() const;
    Decimal nonCash() const;
};

/// The checks of the open pay cycle, with what appending them would post.
struct OpenRun {
    Prclient company;
    std::vector<Check> checks; // in stored order, each with its `staff` flag
    std::vector<Deduback> deductions;
    std::map<std::string, Apcustmr, std::less<>> payees;
    RunSide temps;
    RunSide staff{.isStaff = true};
    Check totals;
    /// The net pay of each check that is paid by direct deposit or paycard.
    std::map<RowId, Decimal> hasdirdep;
    /// A message for each tax code that has no payee.
    std::vector<std::string> missingPayees;

    std::array<const RunSide*, 2> sides() const { return {&temps, &staff}; }
    /// Null when there is none; a blank number is nobody's.
    const Apcustmr* payee(std::string_view number) const;
    /// Both shares, the employer's rounded once for the whole run.
    Decimal medicare() const { return totals.snp_locwh + employerMedicare(totals); }
    Decimal fica() const { return temps.fica() + staff.fica(); }
};

OpenRun readOpenRun(const Database& db);

/// Stores on every open check whether its employee is staff.
void markStaffChecks(const Database& db);

} // namespace talvs::checkrun
