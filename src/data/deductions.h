#pragma once

#include "data/checks.h"

#include <span>

namespace talvs {

/// The deduction codes (`ded_code`) that the rules know by name.
namespace dedcode {
inline constexpr auto advance = "A";
inline constexpr auto secondAdvance = "B";
inline constexpr auto childSupport = "C";
inline constexpr auto earnedIncomeCredit = "E";
inline constexpr auto extraFederal = "F";
inline constexpr auto nonCash = "M";
inline constexpr auto extraState = "S";
inline constexpr auto unemployment = "U";
inline constexpr auto healthInsurance = "X";
inline constexpr auto retirement = "Z";

/// 7, 8 and 9, which lower the taxable wages.
bool isPreTax(std::string_view code);
/// Whether a deduction is incomplete without a payee.
bool needsPayee(std::string_view code);
/// A, B, E, F and S, whose money goes to no payee of their own.
bool refusesPayee(std::string_view code);
bool mayBeNonCash(std::string_view code);
bool mayBeTaxedNonCash(std::string_view code);
} // namespace dedcode

/// How often a deduction is taken (`ded_intrvl`).
namespace dedinterval {
inline constexpr auto once = "O";
inline constexpr auto eachCheck = "E";
inline constexpr auto monthly = "M";
} // namespace dedinterval

/// How its amount is found (`ded_type`).
namespace dedtype {
inline constexpr auto regular = "R";
/// A fixed amount until the limit is reached.
inline constexpr auto limited = "L";
inline constexpr auto percentage = "P";
/// A percentage, at most the limit on one check.
inline constexpr auto limitedPercentage = "LP";
/// A percentage until the limit is reached.
inline constexpr auto percentageStop = "PS";
inline constexpr auto childSupportFromNet = "CN";
} // namespace dedtype

/// A deduction code and its columns on the check. A column that the code lacks is null.
struct DeductionCode {
    const char* code;
    const char* caption; // on the check screens
    bool withheld;       // subtracted from net pay
    Decimal Check::*amount;
    std::string Check::*payee = nullptr;
    Decimal Check::*benefit = nullptr;
    bool Check::*benefitTaxed = nullptr;
};

/// All the codes: the letters, then the digits.
std::span<const DeductionCode> deductionCodes();
/// Null when the check has no column for the code.
const DeductionCode* findDeductionCode(std::string_view code);

/// One standing deduction of an employee. An employee may have several of one code.
struct Prdeduct : Record {
    RECORD(Prdeduct);
    COLUMN(deduction_id, Integer<12>); // never given twice; 0 until the pay calculator first comes to the row
    COLUMN(ded_empnum, Text<9>);       // the employee
    COLUMN(emp_name, Text<40>);        // the employee's name
    COLUMN(ded_code, Text<1>);         // dedcode: decides the pass and, with the type, the amount rule
    COLUMN(ded_intrvl, Text<1>);       // for code E the filing choice: "O"ne spouse, "E"ach spouse, "M"arried
    COLUMN(ded_freq, Integer<3>);      // most checks in a month
    COLUMN(ded_ppwmc, Integer<4>);     // checks so far in the month last used
    COLUMN(ded_lmu, Text<2>);          // month last used
    COLUMN(ded_lyu, Integer<4>);       // that month's year; 0 when not known
    COLUMN(ded_type, Text<2>);         // dedtype: how the amount is found
    COLUMN(ded_limit, Money);          // a ceiling: on one check for LP and CN, in all for L and PS
    COLUMN(ded_percnt, Number<7, 4>);  // a fraction
    COLUMN(ded_amount, Money);         // the fixed amount, or the amount last taken
    COLUMN(ded_accurl, Money);         // taken so far
    COLUMN(ded_ntpp, Flag);            // do not use
    COLUMN(ded_used, Flag);            // finished, as is `ded_purge`
    COLUMN(ded_purge, Flag);           // finished, as is `ded_used`
    COLUMN(apcode, Text<10>);          // payee
    COLUMN(apname, Text<40>);          // the payee's name
    COLUMN(ap_text, Text<40>);         // case number
    COLUMN(ckdate, Text<18>);          // run stamp of the last check that computed it
    COLUMN(nontaxable, Flag);          // a non-cash benefit, despite the name
    COLUMN(istaxable, Flag);           // a non-cash benefit that is taxed
    COLUMN(addtogross, Flag);          // the amount comes from `formula1`, despite the name
    COLUMN(seq, Integer<4>);           // calculation order
    COLUMN(dedseq, Integer<9>);        // added by the upgrade at log-in; nothing fills it

    // The formula, its last value and base, and its constants
    COLUMN(formula1, Memo);
    COLUMN(value1, Money);
    COLUMN(tgross, Money);
    COLUMN(percent1, Number<7, 4>);
    COLUMN(limit1, Number<9, 2>);
    COLUMN(amount1, Number<9, 2>);
    COLUMN(percent2, Number<7, 4>);
    COLUMN(limit2, Number<9, 2>);
    COLUMN(amount2, Number<9, 2>);
    COLUMN(formula2, Memo);
    COLUMN(value2, Money);
    COLUMN(sofar1, Money);
    COLUMN(tnet, Money);

    // The pay that is added into `tgross`, and the taxes and deductions that are subtracted from it
    COLUMN(lregpay, Flag);
    COLUMN(lotpay, Flag);
    COLUMN(ldtpay, Flag);
    COLUMN(lvcpay, Flag);
    COLUMN(lskpay, Flag);
    COLUMN(lntxpay, Flag);
    COLUMN(lopy, Flag);
    COLUMN(lholpay, Flag);
    COLUMN(lfica, Flag);
    COLUMN(lmdcr, Flag);
    COLUMN(lfedwh, Flag);
    COLUMN(lstatwh, Flag);
    COLUMN(llocwh, Flag);
    COLUMN(lunemp, Flag);
    COLUMN(ldeda, Flag);
    COLUMN(ldedc, Flag);
    COLUMN(ldedo, Flag);
    COLUMN(ldedt, Flag);
    COLUMN(ldedu, Flag);
    COLUMN(ldedw, Flag);
    COLUMN(ldedx, Flag);
    COLUMN(ldedy, Flag);
    COLUMN(ldedz, Flag);
    COLUMN(lded1, Flag);
    COLUMN(lded2, Flag);
    COLUMN(lded3, Flag);
    COLUMN(lded4, Flag);
    COLUMN(lded5, Flag);
    COLUMN(lded6, Flag);
    COLUMN(lded7, Flag);
    COLUMN(lded8, Flag);
    COLUMN(lded9, Flag);
};
extern const Table<Prdeduct> prdeduct;

/// One deduction taken on one check.
struct Deduback : Record {
    RECORD(Deduback);
    COLUMN(check_id, Integer<12>);     // the check that it was taken on
    COLUMN(deduction_id, Integer<12>); // the deduction record that it was taken by
    COLUMN(ded_empnum, Text<9>);       // the employee
    COLUMN(ded_name, Text<40>);        // the employee's
    COLUMN(ded_code, Text<1>);         // the deduction code
    COLUMN(ded_amount, Money);         // taken on this check
    COLUMN(apcode, Text<10>);          // the payee
    COLUMN(ap_text, Text<40>);         // the case or reference text
    COLUMN(ckdate, Text<18>);          // the check's run stamp
    COLUMN(nontaxable, Flag);          // a non-cash benefit
    COLUMN(addtogross, Flag);          // by formula
    COLUMN(istaxable, Flag);           // a non-cash benefit that is taxed
    COLUMN(dedseq, Integer<9>);        // as the deduction record's; nothing fills it
};
/// The deductions on the checks of the open pay cycle.
extern const Table<Deduback> deduback;
/// The deductions on appended checks.
extern const Table<Deduback> deduhist;

/// What one open check did to one deduction record, taken or not, so that DELETE CHECK can undo it.
struct Dedvisit : Record {
    RECORD(Dedvisit);
    COLUMN(check_id, Integer<12>);     // the open check
    COLUMN(deduction_id, Integer<12>); // the deduction record that it visited
    COLUMN(counted, Date);             // the check date, when the check was counted in `ded_ppwmc`
    COLUMN(taken, Flag);               // an amount was taken
    COLUMN(amount, Money);             // added to `ded_accurl`
    COLUMN(prior_lmu, Text<2>);        // the record's `ded_lmu` before the visit
    COLUMN(prior_lyu, Integer<4>);     // its `ded_lyu` before
    COLUMN(prior_ppwmc, Integer<4>);   // its `ded_ppwmc` before
    COLUMN(prior_amount, Money);       // its `ded_amount` before
};
/// Emptied with `deduback` by the Append.
extern const Table<Dedvisit> dedvisit;

/// A deduction owed to a payee, listed with the payee's next check.
struct Aplist : Record {
    RECORD(Aplist);
    COLUMN(check_id, Integer<12>); // the paycheck that it was taken on
    COLUMN(apcode, Text<10>);      // the payee
    COLUMN(ded_name, Text<40>);    // the employee's name
    COLUMN(ded_empnum, Text<9>);   // the employee
    COLUMN(ap_text, Text<40>);     // the case or reference text
    COLUMN(ded_amount, Money);     // the amount taken
    COLUMN(ded_code, Text<1>);     // the deduction code
    COLUMN(ckdate, Date);          // the check date
    COLUMN(wkend, Date);           // the week-ending date
    COLUMN(time, Text<8>);         // of the run stamp
};
extern const Table<Aplist> aplist;

} // namespace talvs
