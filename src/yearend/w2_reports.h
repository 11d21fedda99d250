#pragma once

#include "platform/printing/report.h"
#include "quarterly/registers.h"
#include "yearend/w2_totals.h"

// The W2 forms and listings and the year-to-date reports over the W2 totals.
namespace talvs::yearend {

/// The messages of W2 tables that "Create W2 Data" has not made.
inline constexpr auto w2dataMissing = "You logged in to the wrong data path or the table W2data2001 doesn't exist. "
                                      "Recreate the table in the Federal form.";
inline constexpr auto w2dataMissingTitle = "Table W2data2001 not found";

/// The W2 variables: the figures, counts and box flags that the W2 screens hand their layouts.
struct W2Variables {
    Decimal fica, m_fgrs, m_sfgrs, m_ficagrs, m_subfed, m_subfica, m_subgrs, m_medwage, m_fica, m_medtax, m_totfgrs,
        m_totgrs, m_totfica, m_totfed, m_tmedw, m_tmedt, m_smedw, m_smedt, m_tips, m_fed, m_stat, m_gross, m_bene,
        m_eic, m_dedz, m_loca, m_ltax;
    std::int64_t m_totcnt = 0, m_subcnt = 0;
    std::string m_lname = std::string(15, ' ');
    std::string m_statnm = "  ";
    // The W2 boxes: statutory employee, deceased, pension plan, legal representative, household employee, subtotal,
    // deferred compensation, void. "X" marks a box.
    std::string m_sta = " ", m_dec = " ", m_pen = " ", m_lea = " ", m_942 = " ", m_sub = " ", m_def = " ", m_voi = " ";
    // The earned-income credit, benefits and 401(k) of a block and of the federal file.
    Decimal m_seic, m_teic, m_sben, m_tben, m_sz, m_tz;
    // From the tax table's FICA row.
    Decimal m_ficalmt, m_ficamax, m_taxpcnt;
};
/// `w2var`: every amount and count to zero, `m_lname` to 15 blanks, `m_statnm` to two, the eight boxes to one blank;
/// `m_eic`, `m_dedz`, the FICA figures and the credit, benefit and 401(k) totals are left alone.
void w2var(W2Variables& variables);
/// `resetmag`: the block and file totals and counts to zero, with `m_fgrs`, `m_medwage`, `m_medtax`, `m_ficalmt` and
/// `m_ficamax`.
void resetmag(W2Variables& variables);
/// Hands every W2 variable to the layout under its name.
Report& withVariables(Report& report, const W2Variables& variables);

/// A row of the W2 totals as the W2 layouts print it: its W2 figures and the year parts of the wage limits.
struct W2Line : W2Total {
    DERIVED_RECORD(W2Line, W2Total);
    COLUMN(taxable, Money);     // the row's taxable wages
    COLUMN(w2_wages, Money);    // box 1: wages, the 401(k) taken off
    COLUMN(w2_fed, Money);      // box 2: federal income tax withheld
    COLUMN(w2_sswages, Money);  // box 3: social security wages
    COLUMN(w2_sstax, Money);    // box 4: social security tax withheld
    COLUMN(w2_medwages, Money); // box 5: Medicare wages
    COLUMN(w2_medtax, Money);   // box 6: Medicare tax withheld
    COLUMN(w2_eic, Money);      // advance earned-income credit
    COLUMN(w2_bene, Money);     // non-cash benefits
    COLUMN(w2_dedz, Money);     // box 12, code D: the 401(k)
    COLUMN(w2_pen, Text<1>);    // box 13, retirement plan: "X"
    COLUMN(w2_def, Text<1>);    // deferred compensation: "X"
    COLUMN(w2_sttax, Money);    // box 17: state income tax, the additional withholding included
    COLUMN(get_sxxu, Money);    // under the state unemployment limit
    COLUMN(get_yxxf, Money);    // under the FICA limit
    COLUMN(get_yxxu, Money);    // under the federal unemployment limit
    COLUMN(get_yxxx, Money);    // within the state limit, else 0
};

/// The limits that the year parts are worked out with.
struct W2Limits {
    Decimal m_ficlmt, m_fedlmt, m_stlmt;
};
W2Line w2Line(const W2Total& row, const FicaFigures& fica, const W2Limits& limits);

/// Each run of neighbouring rows of one employee number as one row: the amounts summed, the rest of the first.
std::vector<W2Total> perEmployee(const std::vector<W2Total>& rows);
/// In the order of name and then number.
void byNameAndNumber(std::vector<W2Total>& rows);

/// Whether a row's local tax code begins with the four characters of the code, a shorter code padded with blanks.
bool ofLocality(const W2Total& row, const std::string& m_lname);
/// Whether a row's state tax code begins with the two characters of the state, likewise.
bool ofState(const W2Total& row, const std::string& m_sname);

/// The rows of `w2tot` in stored order. Throws the W2TOT message while "Create W2 Data" has not run.
std::vector<W2Total> w2totRows(const Database& db);
/// The distinct local tax codes of `w2data2001`, in ascending order. Throws the W2DATA2001 message likewise.
std::vector<std::string> localCodes(const Database& db);

/// `yloc2001`: the rows of one locality in `w2data2001`, totalled per employee, in name order, with the locality's
/// wage limit (0 for none).
Report localYtd2001(const Database& db, const std::string& m_lname, Decimal m_limit);

/// What the federal run sets up: the FICA limit and rate, the Medicare rate.
struct FederalYtdRates {
    Decimal m_ficlmt, m_ficarate, mmedrate;
};
/// `yfed`: every employee's totals, in name order.
Report federalYtd(const Database& db, const FederalYtdRates& rates);
/// The state question's answer.
struct StateAnswer {
    std::string m_sname;
    Decimal m_stlmt, m_srate;
};
/// `ysta`: the totals of the state's employees, in name order.
Report stateYtd(const Database& db, const StateAnswer& state);
/// `listw2` over the state's rows as they are, in name order.
Report stateList(const Database& db, const StateAnswer& state);
/// `yloc`: the totals of the locality's employees, each beside their employee record.
Report localYtd(const Database& db, const std::string& m_lname);

/// The W2 layouts: `formw2`, `formw2_2001`, `formw2_2001a` or `listw2`, over the rows of employee `ww`, or of every
/// employee in name order when `ww` is blank. The variables are those after `w2var`.
Report w2Forms(const Database& db, const std::string& layout, const std::string& ww, const W2Variables& variables,
               bool byName);

} // namespace talvs::yearend
