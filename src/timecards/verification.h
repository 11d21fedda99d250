#pragma once

#include "data/employees.h"
#include "platform/printing/report.h"

// Who is about to be paid, and what their tax set-up lacks.
namespace talvs::timecards {

/// A posted line that waits to be paid (`preproc`).
struct UnpaidLine : Record {
    RECORD(UnpaidLine);
    COLUMN(employee, Text<9>);
    COLUMN(emplname, Text<40>);
};

/// In name order.
std::vector<UnpaidLine> unpaidLines(const Database& db, bool seesStaff);

/// Employees by number, with nothing read but their names and tax set-up.
using TaxSetUps = std::map<std::string, Premploy, std::less<>>;
TaxSetUps taxSetUps(const Database& db, const std::vector<UnpaidLine>& lines);

/// The gaps to look for.
struct TaxGaps {
    bool nofica = true;
    bool nomdcr = true;
    bool nofed = true;
    bool nostate = true;
    bool noloc = true;
    bool nounp = true;

    bool anyChosen() const { return nofica || nomdcr || nofed || nostate || noloc || nounp; }
    bool anyFoundIn(const Premploy& employee) const;
};

/// The tax set-up of the lines' employees, one row per line in name order: an employee with three lines prints three
/// times.
Report verificationList(const Database& db, std::vector<UnpaidLine> lines);
/// All the deductions of the lines' employees, by employee number.
Report deductionList(const Database& db, const std::vector<UnpaidLine>& lines);

} // namespace talvs::timecards
