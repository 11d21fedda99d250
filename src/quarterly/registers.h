#pragma once

#include "data/checks.h"
#include "data/company.h"
#include "platform/printing/report.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/reconciliation.h"

// The quarter's registers and reports, worked out from the month, quarter and year totals.
namespace talvs::quarterly {

/// An employee's totals with the wage-limit figures that the reports print. The quarter parts set the quarter row
/// beside the year row; the year parts are those of the year row.
struct QuarterRow : Check {
    DERIVED_RECORD(QuarterRow, Check);
    COLUMN(taxable, Money);   // the row's taxable wages
    COLUMN(get_xxx, Money);   // under the state unemployment limit
    COLUMN(get_xxxf, Money);  // under the FICA limit
    COLUMN(get_xxxu, Money);  // under the federal unemployment limit
    COLUMN(get_lxxxu, Money); // under the local limit
    COLUMN(get_sxxu, Money);
    COLUMN(get_yxxf, Money);
    COLUMN(get_yxxu, Money);
    COLUMN(get_yxxx, Money);
    COLUMN(m_excess, Money); // the result of the report's own limit: FICA on the federal report, local on the local
};

/// The limits that the printing screen sets.
struct WageLimits {
    Decimal m_stlmt;
    Decimal m_ficlmt;
    Decimal m_fedlmt;
    Decimal m_limit;
};

/// A quarter row with every wage-limit figure worked out.
QuarterRow quarterRow(const Check& quarter, const Check& year, const WageLimits& limits, Decimal QuarterRow::*excessOf);

/// `newQTR`, the quarterly payroll register: a line for each employee's year, with the month and quarter beside it.
Report newQTR(const Database& db);

/// One employee's line in the register of one deduction code: the year row, with the code and the code's quarter and
/// year amount.
struct QdedRow : Check {
    DERIVED_RECORD(QdedRow, Check);
    COLUMN(m_code, Text<1>);
    COLUMN(m_text, Text<30>);
    COLUMN(m_varnam, Text<4>);  // "DED" and the code: the amount's column on the check, after "snp_"
    COLUMN(qtr_amount, Money);  // get_d_v3(2)
    COLUMN(year_amount, Money); // get_d_v3(3)
};
/// `Qded`: the register of each code of the deduction texts that somebody has a positive year amount of, in the
/// texts' stored order, one after another without a page between them. A code that the check has no column for is
/// passed over. No rows when there is no register to print.
Report qded(const Database& db);

/// The FICA and Medicare figures of the tax table; nothing where it has no row.
struct FederalRates {
    std::optional<Decimal> m_ficlmt;
    std::optional<Decimal> m_ficarate;
    std::optional<Decimal> mmedrate;
};
FederalRates federalRates(const Database& db);

/// The federal quarterly report and what it leaves for the reconciliation.
struct FederalQuarter {
    int mwhqtr = 0; // from the first row of the quarter totals; 0 without any
    int qtrmon = 0; // its last month
    int myyear = 0; // the year of that row's check date
    bool doisover = false;
    bool mmuseap = false;
    QuarterLiabilities liabilities;
    std::array<Decimal, 3> monthly{}; // federal, FICA and Medicare owed for the checks of each month
    std::vector<QuarterRow> rows;     // `sq` in employee-number order
    Report report{"qfed", std::vector<QuarterRow>{}};
};
/// Works out the quarter from the totals and the quarter's checks of the history, and readies `qfed`.
FederalQuarter federalQuarter(const Database& db, Decimal m_ficlmt, Decimal m_ficarate, Decimal mmedrate);
/// Sets the company's wage limits and rates, and its name, address and federal number, under the names that the
/// federal layouts read: `m_fedlmt`, `m_fedrate`, `m_flmt`, `m_frate`, `m_slmt`, `m_srate` and `m_clt_name` to
/// `m_clt_fid`.
Report& setCompanyVariables(Report& report, const Prclient& company);

/// `locqtrly` or, with a limit, `locqtrlysdi`, over the local totals of `m_lname`.
Report locqtrly(const Database& db, const StateTotals& totals, const std::string& m_lname, const std::string& mqtrnum,
                int lastMonth);
Report locqtrlysdi(const Database& db, const StateTotals& totals, const std::string& m_lname,
                   const std::string& mqtrnum, Decimal m_limit);

/// The quarter digit of the first stored row of the quarter totals; "*" without any.
std::string storedQuarter(const Database& db);

} // namespace talvs::quarterly
