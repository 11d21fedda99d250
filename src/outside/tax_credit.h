#pragma once

#include "platform/core/date.h"
#include "platform/store/database.h"

// The pay data that the tax-credit filing service takes: one line an employee and check date, or an employee's year to
// date, with the personal data that the service files with it. Nothing here writes a table.
namespace talvs::outside {

/// A line of `taxcredit`.
struct TaxCredit : Record {
    RECORD(TaxCredit);
    COLUMN(snp_number, Text<9>);     // the employee
    COLUMN(snp_ckdate, Date);        // the check date of a line of a range; empty on a year-to-date line
    COLUMN(ytdhours, Number<12, 2>); // regular, overtime and double-time hours
    COLUMN(ytdwages, Money);         // their pay
    COLUMN(ytdtips, Money);          // always 0.00
    COLUMN(ytdeic, Money);           // advance earned-income credit paid (snp_dede)
    COLUMN(emp_name, Text<26>);      // "LAST, FIRST M."
    COLUMN(hiredate, Date);          // the earliest start of any of the employee's assignments
    COLUMN(lastcheck, Date);         // the date of the employee's latest check, in or out of the range
    COLUMN(emp_birth, Date);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>); // (999)999-9999
};

/// `getcurr`: one line an employee and check date within the range, from the checks of employees on file, in name
/// order. `procnet` has filled the hire and last-check dates.
std::vector<TaxCredit> taxCreditLines(const Database& db, DateRange checkDates);
/// `getytd`: one line an employee with year-to-date totals, likewise.
std::vector<TaxCredit> yearToDateTaxCreditLines(const Database& db);

/// The sixteen values of a line as its record carries them (`oneemp`), in record order.
struct TaxCreditValues {
    std::string branch;
    std::string lastName;
    std::string firstName;
    std::string ssn;
    std::string hireDate;
    std::string lastCheck;
    std::string birthDate;
    std::string street;
    std::string city;
    std::string state;
    std::string zip;
    std::string telephone;
    Decimal hours; // whole
    Decimal wages;
    Decimal tips;
    Decimal eic;
};
TaxCreditValues lineValues(const TaxCredit& line, const std::string& branch);

/// The widths of the record's sixteen fields, in order, as the screen shows them.
inline constexpr std::array<int, 16> taxCreditWidths{5, 15, 15, 9, 10, 10, 10, 25, 15, 2, 5, 12, 4, 9, 9, 9};

/// The whole export: a 164-byte record a line, back to back. Throws Misfit, naming the employee and the field, when
/// hours or an amount do not fit.
std::string taxCreditFile(const std::vector<TaxCredit>& lines, const std::string& branch);

} // namespace talvs::outside
