#pragma once

#include "platform/store/table.h"

namespace talvs {

/// One bracket of a federal or state tax code, in annual amounts: a wage from `tax_base` up to but not including
/// `tax_max` owes `tax_const` plus `tax_percnt` of its excess over `tax_base`. FICA and Medicare have one row each.
struct Prtaxtab : Record {
    RECORD(Prtaxtab);
    COLUMN(tax_code, Text<4>);         // the tax code
    COLUMN(tax_base, Number<12, 2>);   // a bracket's lower bound, an annual wage, inclusive
    COLUMN(tax_max, Number<12, 2>);    // FICA and Medicare: the yearly wage limit
    COLUMN(tax_const, Number<12, 2>);  // Medicare: the higher rate's threshold for the unmarried
    COLUMN(tax_percnt, Number<8, 4>);  // in percent
    COLUMN(tax_awhpdc, Number<12, 4>); // standard deduction; Medicare: the higher rate, in percent
    COLUMN(tax_option, Number<12, 4>); // Medicare: the higher rate's threshold for the married
};
extern const Table<Prtaxtab> prtaxtab;

/// One bracket of a local tax, or of the employee's share of unemployment tax.
struct Prloctab : Prtaxtab {
    DERIVED_RECORD(Prloctab, Prtaxtab);
    COLUMN(tax_respct, Number<8, 4>); // the residents' rate, in percent
    COLUMN(locality, Text<30>);       // the locality's name
};
extern const Table<Prloctab> prloctab;

namespace tax_code {
inline constexpr const char* fica = "FICA";
inline constexpr const char* medicare = "MDCR";

inline constexpr const char* single = "FDSW";
inline constexpr const char* married = "FDMW";
inline constexpr const char* headOfHousehold = "FDHW";

// The brackets for a W-4 whose step 2 box is ticked.
inline constexpr const char* singleStep2 = "FD2S";
inline constexpr const char* marriedStep2 = "FD2J";
inline constexpr const char* headOfHouseholdStep2 = "FD2H";

// The families of `prtaxtab`. Auxiliary rows serve a state's calculator and are never an employee's code.
bool isFederal(std::string_view code);
bool isAuxiliary(std::string_view code);
bool isState(std::string_view code);

/// A code of `prloctab` that is not this is a local tax.
bool isUnemployment(std::string_view code);
} // namespace tax_code

} // namespace talvs
