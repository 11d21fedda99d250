#pragma once

#include "data/employees.h"
#include "data/tax_tables.h"

// The federal taxes of one check, each from the wages that it is owed on.
namespace talvs::paycalc {

template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

/// The exemption count that switches a tax off.
inline constexpr auto exempt = "99";

/// The rows of both tax tables, by code.
struct TaxTables {
    ByKey<std::vector<Prtaxtab>> national; // prtaxtab
    ByKey<std::vector<Prloctab>> local;    // prloctab
};

/// The first of a code's rows whose bounds hold the annual wages; null when none does.
template <std::derived_from<Prtaxtab> R>
const R* bracketFor(const std::vector<R>& brackets, Decimal wages)
{
    const auto found =
        std::ranges::find_if(brackets, [&](const R& row) { return row.tax_base <= wages && wages < row.tax_max; });
    return found == brackets.end() ? nullptr : &*found;
}

/// The annual tax by a code's brackets: 0 below the lowest one, and nothing when they do not cover the wages.
template <std::derived_from<Prtaxtab> R>
std::optional<Decimal> annualTax(const std::vector<R>& brackets, Decimal wages)
{
    if (const R* row = bracketFor(brackets, wages))
        return row->tax_const + (wages - row->tax_base) * std::max<Decimal>(row->tax_percnt, 0) / 100;
    if (!brackets.empty() && std::ranges::all_of(brackets, [&](const R& row) { return wages < row.tax_base; }))
        return 0;
    return std::nullopt;
}

/// The pay periods in a year of a pay frequency letter.
int getfreq(std::string_view frequency);

/// Social security, unrounded. `earlier` is the taxable wages of the year so far.
Decimal pwcalfic(Decimal wages, Decimal earlier, const Prtaxtab& ficaRow);

/// The Medicare row with its empty columns filled.
Prtaxtab withMedicareDefaults(Prtaxtab row);
/// Medicare.
Decimal pwcalmed(Decimal wages, Decimal earlier, bool married, const Prtaxtab& medicareRow);

struct FederalTax {
    Decimal amount;
    std::string problem; // for the error list, when the table does not serve the employee
};
/// Federal income tax by the annual percentage method.
FederalTax pwcalfd(Decimal wages, const Premploy& employee, const TaxTables& tables);

/// The advance earned-income credit, unrounded; nothing for a pay frequency that has no table.
std::optional<Decimal> caleic(Decimal wages, std::string_view frequency, std::string_view filing);

} // namespace talvs::paycalc
