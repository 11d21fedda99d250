#pragma once

#include "data/checks.h"
#include "data/code_tables.h"
#include "data/direct_deposit.h"
#include "data/employees.h"

namespace talvs::paycalc {

/// The rows of `prdedtxt`, by code.
using DeductionTexts = std::map<std::string, Prdedtxt, std::less<>>;
DeductionTexts deductionTexts(const Database& db);

/// Writes `stub` and `stub2` anew: a line for each deduction and non-cash benefit of this check or of the year.
/// `year` is the employee's row of `sy`.
void writeStub(Check& check, const Check& year, const DeductionTexts& texts);
/// The same after a check has been edited, reading what it needs. It changes the record, not the table.
void redostub(const Database& db, Check& check);

/// Tells the employee which bank receives how much of the net pay.
std::string directDepositMemo(Decimal net, const Premploy& employee, const Dirdep2& secondAccount);

} // namespace talvs::paycalc
