#pragma once

#include "platform/store/database.h"

namespace talvs {

/// An employee's vacation and sick hours. After an accrual calculation,
/// eligible = earned + previous - used - lost; in between, the pay run takes paid hours off the eligible ones.
struct Benefit : Record {
    RECORD(Benefit);
    COLUMN(emp_number, Text<9>);      // the employee
    COLUMN(emp_eligvc, Number<9, 2>); // eligible: what may still be paid
    COLUMN(emp_eligsk, Number<9, 2>); // and sick hours; each pair below is vacation, then sick
    COLUMN(vcwilllget, Number<9, 2>); // earned
    COLUMN(skwilllget, Number<9, 2>); // likewise
    COLUMN(vcused, Number<9, 2>);     // used: paid within the history counted at the last calculation
    COLUMN(skused, Number<9, 2>);     // likewise
    COLUMN(pvcearned, Number<9, 2>);  // previous: granted by hand
    COLUMN(pskearned, Number<9, 2>);  // likewise
    COLUMN(vcwkneed, Number<9, 2>);   // lost to the maximum
    COLUMN(skwkneed, Number<9, 2>);   // likewise
    COLUMN(pvcqual, Flag);            // has qualified before
    COLUMN(pskqual, Flag);            // likewise
    COLUMN(vcdate, Date);             // start of service
    COLUMN(skdate, Date);             // likewise
    COLUMN(holiday, Flag);            // eligible for holiday pay
};
extern const Table<Benefit> benefit;

/// The employee's row, which is added when there is none.
Benefit benefitOf(const Database& db, const std::string& employee);

/// The hours of one check, as the accrual calculators count them.
struct Thedata : Record {
    RECORD(Thedata);
    COLUMN(snp_number, Text<9>);       // the employee
    COLUMN(snp_ckdate, Date);          // check date
    COLUMN(snp_wkend, Date);           // week-ending date
    COLUMN(snp_gross, Money);          // gross pay
    COLUMN(snp_reghrs, Number<12, 2>); // regular hours
    COLUMN(snp_othrs, Number<12, 2>);  // overtime hours
    COLUMN(snp_dthrs, Number<12, 2>);  // double-time hours
    COLUMN(snp_vchrs, Number<12, 2>);  // vacation hours
    COLUMN(snp_skhrs, Number<12, 2>);  // sick hours
};
/// The hours of earlier years' checks.
extern const Table<Thedata> prhistory;

/// The hours in the given tables (prsnpsht, prsnapc, prhistory) that meet the condition, by employee and week ending.
/// Name the condition's columns as text, since the tables differ in type.
std::vector<Thedata> thedata(const Database& db, const std::vector<const TableInfo*>& sources,
                             const Term& condition = {});

} // namespace talvs
