#pragma once

#include "data/benefits.h"
#include "data/deductions.h"
#include "data/timecards.h"
#include "paycalc/pay_run.h"
#include "paycalc/stub.h"
#include "paycalc/withholding.h"

// The pay calculation itself, as a function from records to records.
namespace talvs::paycalc {

/// All that a run reads.
struct PayInputs {
    // By employee number
    ByKey<std::vector<Postempt>> unpaidLines;
    ByKey<Premploy> employees;
    ByKey<Benefit> benefits;
    ByKey<std::vector<Prdeduct>> deductions; // in calculation order
    ByKey<Dirdep2> secondAccounts;
    ByKey<Check> monthTotals; // only formulas read the month and the quarter
    ByKey<Check> quarterTotals;
    ByKey<Check> yearTotals;

    ByKey<Prskill> skills;
    DeductionTexts deductionTexts;
    TaxTables taxTables;
    ByKey<std::string> calculators; // the text of each, by its name in capitals
    bool clientNumbersOnChecks = false;
};

/// All that a run writes. A `check_id` or `deduction_id` that is yet to be drawn stands as -1, -2 and so on.
struct PayRun {
    // New rows
    std::vector<Check> checks;
    std::vector<Deduback> details;
    std::vector<Dedvisit> visits;
    std::vector<Payerr> errors;

    // Changed rows
    std::vector<Postempt> lines;
    std::vector<Benefit> benefits;
    std::vector<Prdeduct> deductions;
    std::vector<Prtaxtab> taxRows;

    std::int64_t newDeductionIds = 0;
};

/// One check for each employee whose unpaid lines add up to anything but zero.
/// Throws Refusal when the FICA or Medicare row is missing.
PayRun paycalc(const PayInputs& inputs, const PayRequest& request, PayQuestions& ask, Progress& progress);

/// The record of that key, or a blank one.
template <class T>
const T& rowOrBlank(const ByKey<T>& rows, std::string_view key)
{
    static const T blank{};
    const auto found = rows.find(key);
    return found == rows.end() ? blank : found->second;
}

} // namespace talvs::paycalc
