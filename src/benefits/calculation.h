#pragma once

#include "benefits/accrual.h"
#include "platform/printing/report.h"

#include <set>

// A calculation of one of the six calculators: it reads, works out the rows with the accrual rule, and writes them.
namespace talvs::benefits {

/// Whom a calculator works on: every person on file, the employees of the open check batch, or one employee.
enum class Reach { Everyone, Batch, OneEmployee };

struct Calculator {
    Kind kind;
    Reach reach;
    std::string employee; // for Reach::OneEmployee
};

/// What a calculation read: the history, the people to calculate and the benefit rows to zero first.
struct Inputs {
    std::vector<Thedata> history;
    Scope scope;
};

/// The calculator's history, people and rows, in one reading. With `only`, just those employees'.
Inputs readInputs(const Database& db, const Calculator& calculator, const std::set<std::string>* only = nullptr);

/// Works out the rows of the calculator's scope and writes them in one transaction that rechecks each row. A row that
/// a pay run, a check deletion or a benefit data screen changed after the reading is worked out once more from a fresh
/// reading. Returns the employees whose rows were refused even then (held, or changed again), which are left as they
/// were. Refuses a tier-1 step of 0 and a mode that is none of the three, and then changes nothing.
std::vector<std::string> calculate(const Database& db, const Calculator& calculator, const AccrualSettings& settings,
                                   Date today);
/// The same from a reading made already.
std::vector<std::string> calculate(const Database& db, const Calculator& calculator, const AccrualSettings& settings,
                                   Date today, Inputs firstReading);

/// One line of the printed balances: an employee of the print scope.
struct BenefitLine : Record {
    RECORD(BenefitLine);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
};

/// What the calculator prints: every person in name order for Reach::Everyone, otherwise the open batch, one line per
/// employee number in the order of the name on the check. With `nonZeroOnly`, those with eligible vacation or sick
/// hours; the batch sick-pay calculators then list every person with such a balance, by employee number.
Report balancesReport(const Database& db, const Calculator& calculator, bool nonZeroOnly);

} // namespace talvs::benefits
