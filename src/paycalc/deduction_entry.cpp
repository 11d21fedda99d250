/*
 * Answers what a deduction screen asks about one record: what is still missing, which figures its
 * type uses and how to show its last month. The functions keep no state between calls, and setCode
 * is the one that changes the record.
 */
#include "paycalc/deduction_entry.h"

#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

bool hasTypeAmong(const Prdeduct& deduction, std::initializer_list<std::string_view> types)
{
    return deduction.ded_code != dedcode::earnedIncomeCredit &&
           std::ranges::find(types, trimmed(deduction.ded_type)) != types.end();
}

} // namespace

// The tests run in a fixed order and stop at the first gap, so the user sees one message at a
// time.
std::optional<Omission> valdedu(const Prdeduct& deduction)
{
    using enum Omission::Entry;
    if (deduction.ded_code == dedcode::earnedIncomeCredit)
        return std::nullopt;
    if (isBlank(deduction.ded_code))
        return Omission{Code, "You must fill in the deduction code!"};
    if (isBlank(deduction.ded_intrvl))
        return Omission{Interval, "You must fill in the deduction interval!"};
    if (deduction.ded_freq <= 0)
        return Omission{Frequency, "You must have a frequency greater then 0!"};
    if (isBlank(deduction.ded_type))
        return Omission{Type, "You must fill in the deduction type!"};
    // The code is capitalised for this test, so one typed in lower case is held to the same rule.
    // The payee's code and name must both be there.
    if (dedcode::needsPayee(upper(deduction.ded_code)) && (isBlank(deduction.apcode) || isBlank(deduction.apname)))
        return Omission{Payee, "You must attach an Account Payable to this type of deduction!"};
    return std::nullopt;
}

bool usesLimit(const Prdeduct& deduction)
{
    using namespace dedtype;
    return hasTypeAmong(deduction, {limited, limitedPercentage, percentageStop, childSupportFromNet});
}

bool usesPercent(const Prdeduct& deduction)
{
    using namespace dedtype;
    return hasTypeAmong(deduction, {percentage, limitedPercentage, percentageStop, childSupportFromNet});
}

bool usesAmount(const Prdeduct& deduction)
{
    return hasTypeAmong(deduction, {dedtype::limited, dedtype::regular});
}

void setCode(Prdeduct& deduction, const std::string& code)
{
    deduction.ded_code = code;
    if (dedcode::refusesPayee(code))
        deduction.apcode = deduction.apname = deduction.ap_text = "";
}

std::string lastMonthText(const Prdeduct& deduction)
{
    // The year only completes the date: "05" becomes 1 May 2000 and gives that month's name, while
    // a number that makes no valid date gives "NU".
    constexpr int anyYear = 2000;
    const Date month(anyYear, static_cast<int>(val(deduction.ded_lmu).whole()), 1);
    return month.empty() ? "NU" : month.monthName();
}

} // namespace talvs::paycalc
