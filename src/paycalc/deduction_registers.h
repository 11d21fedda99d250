#pragma once

#include "data/checks.h"
#include "platform/store/database.h"

namespace talvs::paycalc {

/// The deduction texts as the headings that pay registers print, by variable name: txta, txtb ... txt9.
std::map<std::string, std::string> gdedtxt(const Database& db);

/// One check under one deduction code. The totals are those of the history, without the open cycle.
struct Forreport : Check {
    DERIVED_RECORD(Forreport, Check);
    COLUMN(code, Text<1>);
    COLUMN(m_varnam, Text<4>); // the code's column on the check, after "snp_"
    COLUMN(amount, Money);
    COLUMN(amount2, Money); // the employee's quarter
    COLUMN(amount3, Money); // the employee's year
    COLUMN(msnptot, Money); // the company's year
    COLUMN(msnpqtr, Money); // the company's quarter
    COLUMN(t_dedtext, Text<30>);
};

/// The deduction registers of the open cycle: code by code, the checks in the given order.
std::vector<Forreport> deductionRegisters(const Database& db, const Order& order = {&Check::snp_ename});

} // namespace talvs::paycalc
