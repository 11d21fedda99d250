#pragma once

#include "platform/store/database.h"
#include "yearend/tables.h"

#include <optional>

// The W2 totals of a payment year and the amounts of one employee's W2.
namespace talvs::yearend {

/// Where the checks of the payment year are.
enum class W2Source {
    History,    // this year's check history
    YearFolder, // the history archived in the year's folder
    YearCopy,   // the copy of the history that the last new-year purge left
};

/// The payment year that "Create W2 Data" proposes: that of the newest check of this year's history, or the year
/// before today's when the history is empty.
int proposedYear(const Database& db, Date today);

/// The source that "Create W2 Data" proposes for a year: this year's history while it holds a check of that year, the
/// year copy when that does, and otherwise the year folder.
W2Source proposedSource(const Database& db, int year);

/// The W2 totals of the checks of `year` in `history` of `checks`, one row for each employee number, in that order:
/// every amount and hour summed, so that voids net out; the other check columns from the employee's first check of
/// the year; name and address from `people`'s employee record, or the check's name and blanks when there is none.
std::vector<W2Total> w2Totals(const Database& checks, const Table<Check>& history, int year, const Database& people);

/// "Create W2 Data": replaces `w2tot` and `w2data2001` with the totals of the year from the chosen source, in one
/// transaction, and marks them created. Gives the number of employees. Throws Refusal when the source is not there.
std::int64_t createW2Data(const Database& db, int year, W2Source source);

/// Whether "Create W2 Data" has made the W2 tables of the directory.
bool w2TablesCreated(const Database& db);

/// The FICA figures of the tax table's FICA row: the wage limit, the rate in percent, and the largest FICA tax of a
/// year (the limit times the rate, fractions of a cent dropped).
struct FicaFigures {
    Decimal m_ficalmt;
    Decimal m_taxpcnt;
    Decimal m_ficamax;
};
/// Nothing when the tax table has no FICA row.
std::optional<FicaFigures> ficaFigures(const Database& db);
FicaFigures ficaFigures(Decimal tax_max, Decimal tax_percnt);

/// The figures of one employee's W2.
struct W2Amounts {
    Decimal m_gross;         // wages: taxable wages less the 401(k)
    Decimal m_fgrs;          // FICA wages, capped at the limit; 0 when no FICA was withheld
    Decimal fica;            // FICA withheld
    Decimal m_fed;           // federal income tax withheld, the additional withholding included
    Decimal m_medwage;       // Medicare wages; 0 when no Medicare was withheld
    Decimal m_medtax;        // Medicare withheld
    Decimal m_eic;           // advance earned-income credit
    Decimal m_bene;          // non-cash benefits
    Decimal m_dedz;          // 401(k)
    std::string m_pen = " "; // "X": pension plan
    std::string m_def = " "; // "X": deferred compensation
};
/// `w2gettot`: the W2 figures of one row of the W2 totals.
W2Amounts w2gettot(const W2Total& row, const FicaFigures& fica);

/// The year's non-cash benefits of a row: `snp_benw` to `snp_ben9`.
Decimal benefitsOf(const Check& row);

} // namespace talvs::yearend
