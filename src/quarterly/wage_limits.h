#pragma once

#include "data/checks.h"

#include <optional>

// The wages that lie under a yearly wage limit (FICA, federal or state unemployment, a locality's), and the deduction
// column of a register. Each is a plain function over the rows that a report prints: a year-to-date total, a quarter
// total, or one row. A report adds their results to its rows under these names, so that a company's own layout can
// print them too.
namespace talvs::quarterly {

/// The part of a quarter's taxable wages that lies under the limit, given the year's taxable wages to date, the
/// quarter included. A year total exactly at the limit gives the whole quarter.
Decimal quarterPart(Decimal yearTaxable, Decimal quarterTaxable, Decimal limit);
/// A row's taxable wages, capped at the limit.
Decimal yearPart(Decimal taxable, Decimal limit);
/// Gross less non-taxable pay and the advance earned-income credit; deductions 7, 8 and 9 are not taken off.
Decimal shortTaxableWages(const Check& row);

// The quarter parts: a year-to-date row and its quarter row.
Decimal get_xxx(const Check& sy, const Check& sq, Decimal m_stlmt);        // state unemployment
Decimal get_xxxf(const Check& sy, const Check& sq, Decimal m_ficlmt);      // FICA
Decimal get_xxxu(const Check& sy, const Check& sq, Decimal m_fedlmt);      // federal unemployment
Decimal get_lxxxu(const Check& sy, const Check& statesq, Decimal m_limit); // a locality's limit
Decimal maguqtd(const Check& msy, const Check& msq, Decimal m_fedlmt);     // merged directories, federal
Decimal masuqtd(const Check& msy, const Check& msq, Decimal m_stlmt);      // merged directories, state

// The year parts of one row.
Decimal get_sxxu(const Check& row, Decimal m_stlmt);
Decimal get_yxxf(const Check& row, Decimal m_ficlmt);
Decimal get_yxxu(const Check& row, Decimal m_fedlmt);
Decimal maguytd(const Check& msy, Decimal m_fedlmt);
Decimal masuytd(const Check& msy, Decimal m_stlmt);
/// The short taxable wages when they are within the state limit, and 0.00 above it: not capped, nothing.
Decimal get_yxxx(const Check& row, Decimal m_stlmt);

/// The amount of the deduction whose column is "snp_" + `m_varnam` ("DEDZ" reads `snp_dedz`); nothing when the
/// check has no such column.
std::optional<Decimal> deductionColumn(const Check& row, std::string_view m_varnam);

// The register column readers: `which` chooses the row, and a choice without one gives nothing.
/// 1 the current check of the pay cycle, 2 the quarter row, 3 the year row.
std::optional<Decimal> get_d_v1(int which, const Check* pcheck, const Check* sq, const Check* sy,
                                std::string_view m_varnam);
/// 1 the current row of the layout.
std::optional<Decimal> get_d_v2(int which, const Check* row, std::string_view m_varnam);
/// 2 the quarter row, 3 the year row.
std::optional<Decimal> get_d_v3(int which, const Check* sq, const Check* sy, std::string_view m_varnam);

/// Adds `eunp` to the running total `peunp`.
void ypu(Decimal eunp, Decimal& peunp);

} // namespace talvs::quarterly
