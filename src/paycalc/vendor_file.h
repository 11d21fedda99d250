#pragma once

#include "platform/store/database.h"

// The file for the outside vendor of deduction X: a line of 208 characters for each check.
namespace talvs::paycalc {

/// A check of the history with its employee. One who is no longer on file has only the name and number on the check.
struct Dedvendor : Record {
    RECORD(Dedvendor);
    COLUMN(emp_name, Text<40>);
    COLUMN(ssn, Text<9>);
    COLUMN(ckdate, Date);
    COLUMN(dob, Date);
    COLUMN(addr, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zip, Text<10>);
    COLUMN(phone, Text<13>);
    COLUMN(dedamount, Money);
    COLUMN(cycle, Text<1>); // pay frequency
    COLUMN(weekend, Date);
    COLUMN(state_code, Text<4>); // state tax code
    COLUMN(hire, Date);          // the start of the first assignment that was worked, as is `start`
    COLUMN(start, Date);
};

/// Every check of the history dated within the range, in the order appended.
std::vector<Dedvendor> gatherVendorData(const Database& db, DateRange range);

/// Named after the first row's check date. There must be a row.
std::string vendorFileName(const std::vector<Dedvendor>& rows);
/// Throws Refusal, naming the employee, for an amount that is too wide for its field.
std::string vendorFileText(const std::vector<Dedvendor>& rows);

} // namespace talvs::paycalc
