#pragma once

#include "platform/store/database.h"

// The tables of the state quarterly wage files and the new-hire file.
namespace talvs {

/// One employee's totals of one state over the check histories of every listed data directory: `msq` for the
/// quarter, `msy` for the year up to the quarter's last month.
struct MergedTotals : Record {
    RECORD(MergedTotals);
    COLUMN(snp_number, Text<9>); // the employee
    COLUMN(emp_name, Text<40>);  // from the employee record of the first check's directory
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_sttax, Text<4>); // of the first check
    COLUMN(snp_ckdate, Date);   // of the first check
    COLUMN(snp_gross, Money);
    COLUMN(snp_nontax, Money);
    COLUMN(snp_dede, Money);
    COLUMN(snp_dedz, Money);
    COLUMN(snp_deds, Money);
    COLUMN(snp_ded7, Money);
    COLUMN(snp_ded8, Money);
    COLUMN(snp_ded9, Money);
    COLUMN(snp_fica, Money);
    COLUMN(snp_fedwh, Money);
    COLUMN(snp_statwh, Money);
    COLUMN(snp_locwh, Money);
    COLUMN(snp_net, Money);
    COLUMN(checks, Integer<4>); // the merged checks summed
    COLUMN(unp, Money);         // msq only: the quarter's wages under the state unemployment limit
    COLUMN(m1, Integer<1>);     // msq only: 1 when paid for a week ending the 8th to the 14th of the first month
    COLUMN(m2, Integer<1>);
    COLUMN(m3, Integer<1>);

    /// Gross less non-taxable pay, the advance earned-income credit and deductions 7 to 9.
    Decimal taxableWages() const { return snp_gross - snp_nontax - snp_dede - snp_ded7 - snp_ded8 - snp_ded9; }
};

extern const Table<MergedTotals> msq;
extern const Table<MergedTotals> msy;

/// One line of the state wage diskette.
struct Wsreport : Record {
    RECORD(Wsreport);
    COLUMN(rfeild, Text<128>);
};

/// The states whose quarterly wage file the system writes.
struct QtrMagMedia : Record {
    RECORD(QtrMagMedia);
    COLUMN(state, Text<2>);
};
extern const Table<QtrMagMedia> qtr_mag_media;

} // namespace talvs
