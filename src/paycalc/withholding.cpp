/*
 * Works out federal income tax, social security, Medicare and the advance earned-income credit of
 * one check from the arguments alone. pwcalfd scales the wages up to a year, adjusts them, finds
 * the bracket and scales the tax back down to the pay period. pwcalfic and pwcalmed work on the
 * check's own wages and need the year's earlier wages to apply their limits. pwcalmed expects a
 * row that has been through withMedicareDefaults, since a tax_max of 0 would leave nothing to tax.
 */
#include "paycalc/withholding.h"

#include "paycalc/tax_year.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

/// A federal code that stands for a W-4 of 2020 or later.
struct NewW4Code {
    const char* code;
    const char* bracketsWithoutStep2;
    Decimal adjustment;
};

// Unless step_2c is ticked, a code uses the brackets in its second column and the adjustment comes
// off the annual wages. When it is ticked, the code's own brackets apply without adjustment. A
// code that is not listed is treated as a W-4 from before 2020.
constexpr NewW4Code newW4Codes[] = {
    {tax_code::headOfHousehold, tax_code::headOfHousehold, tax_year::otherAdjustment},
    {tax_code::singleStep2, tax_code::single, tax_year::otherAdjustment},
    {tax_code::marriedStep2, tax_code::married, tax_year::marriedAdjustment},
    {tax_code::headOfHouseholdStep2, tax_code::headOfHousehold, tax_year::otherAdjustment},
};

const NewW4Code* newW4Code(std::string_view code)
{
    const auto found = std::ranges::find(newW4Codes, code, &NewW4Code::code);
    return found == std::end(newW4Codes) ? nullptr : found;
}

Decimal adjustedAnnualWages(Decimal annual, const Premploy& employee, const NewW4Code* newW4)
{
    // The column `parttime` is what marks a non-resident alien here.
    const bool alien = employee.parttime;
    if (!newW4)
        return annual + (alien ? tax_year::alienAdditionBefore2020 : 0) -
               val(employee.emp_fedded) * tax_year::allowance;
    return annual + (alien ? tax_year::alienAddition : 0) + employee.step_4a - employee.step_4b -
           (employee.step_2c ? 0 : newW4->adjustment);
}

Decimal atLeastZero(Decimal amount)
{
    return std::max<Decimal>(amount, 0);
}

} // namespace

int getfreq(std::string_view frequency)
{
    constexpr int weekly = 52;
    constexpr std::pair<std::string_view, int> periods[] = {{"D", 261}, {"B", 26}, {"S", 24}, {"M", 12},
                                                            {"Q", 4},   {"T", 2},  {"A", 1}};
    for (const auto& [letter, count] : periods) {
        if (letter == frequency)
            return count;
    }
    // "W", a blank and any unlisted letter all end up here.
    return weekly;
}

Decimal pwcalfic(Decimal wages, Decimal earlier, const Prtaxtab& ficaRow)
{
    // With a tax_max of 100,000 and 99,000 earlier, wages of 3,000 are taxed on 1,000. Past the
    // limit the remainder is negative and becomes 0.
    const Decimal taxed = atLeastZero(std::min(wages, ficaRow.tax_max - earlier));
    return atLeastZero(taxed * ficaRow.tax_percnt / 100);
}

Prtaxtab withMedicareDefaults(Prtaxtab row)
{
    const auto fill = [](Decimal& column, Decimal usual) { column = column > 0 ? column : usual; };
    fill(row.tax_max, tax_year::medicareWageLimit);
    fill(row.tax_percnt, tax_year::medicarePercent);
    fill(row.tax_awhpdc, tax_year::higherMedicarePercent);
    fill(row.tax_const, tax_year::medicareThreshold);
    fill(row.tax_option, tax_year::medicareThreshold);
    if (row.tax_option == tax_year::jointReturnThreshold)
        row.tax_option = tax_year::medicareThreshold;
    return row;
}

Decimal pwcalmed(Decimal wages, Decimal earlier, bool married, const Prtaxtab& medicareRow)
{
    const Decimal taxed = std::min(wages, medicareRow.tax_max - earlier);
    if (taxed <= 0)
        return 0;
    const Decimal threshold = married ? medicareRow.tax_option : medicareRow.tax_const;
    // Only the part above the threshold bears the higher rate. With 199,000 earlier, wages of
    // 3,000 and a threshold of 200,000, 2,000 is taxed at 2.35% and 1,000 at 1.45%: 47.00 + 14.50
    // = 61.50.
    const Decimal above = earlier > threshold ? taxed : atLeastZero(wages + earlier - threshold);
    return (above * medicareRow.tax_awhpdc / 100).cents() + ((taxed - above) * medicareRow.tax_percnt / 100).cents();
}

FederalTax pwcalfd(Decimal wages, const Premploy& employee, const TaxTables& tables)
{
    const std::string& code = employee.emp_fedtax;
    if (isBlank(code) || !tables.national.contains(code))
        return {.problem = "INVALID FEDERAL TAX CODE: " + (isBlank(code) ? "BLANK" : code)};

    const int periods = getfreq(employee.emp_freqny);
    const NewW4Code* newW4 = newW4Code(code);
    const Decimal annual = adjustedAnnualWages(wages * periods, employee, newW4);
    const std::string bracketCode = newW4 && !employee.step_2c ? newW4->bracketsWithoutStep2 : code;

    const auto brackets = tables.national.find(bracketCode);
    const std::optional<Decimal> tax =
        brackets == tables.national.end() ? std::nullopt : annualTax(brackets->second, annual);

    FederalTax result{.amount = (tax.value_or(0) / periods).cents()};
    if (!tax)
        result.problem = "NO FEDERAL TAX BRACKET OF " + bracketCode + " FOR ANNUAL WAGES OF " + annual.text(2);
    // The credit is floored at 0 before step_4c is added, so it cannot eat into the extra
    // withholding: a tax of 40, a credit share of 60 and a step_4c of 10 give 10.
    if (newW4)
        result.amount =
            atLeastZero(result.amount - (atLeastZero(employee.step_3) / periods).cents()) + employee.step_4c;
    result.amount = atLeastZero(result.amount);
    return result;
}

std::optional<Decimal> caleic(Decimal wages, std::string_view frequency, std::string_view filing)
{
    std::optional<Decimal> credit;
    for (const tax_year::CreditTable& table : tax_year::creditTables) {
        if (frequency != table.frequency)
            continue;
        // Another filing only notes 0 and the search goes on, as the matching row may follow. For
        // "W" and "O", wages of 100 give 20.40, 200 the flat 27, and 339 give 27 - 100 * 0.09588 =
        // 17.412.
        if (!equalsIgnoringCase(filing, table.filing))
            credit = 0;
        else if (wages <= table.firstBound)
            return atLeastZero(wages * tax_year::creditShare);
        else
            return atLeastZero(table.flatAmount - atLeastZero(wages - table.secondBound) * tax_year::creditPhaseOut);
    }
    return credit;
}

} // namespace talvs::paycalc
