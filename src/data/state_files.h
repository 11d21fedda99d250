#pragma once

#include "data/checks.h"
#include "data/employees.h"
#include "platform/store/column_from.h"
#include "platform/store/database.h"

// The tables of the state quarterly wage files and the new-hire file.
namespace talvs {

/// One employee's totals of one state over the check histories of every listed data directory: `msq` for the
/// quarter, `msy` for the year up to the quarter's last month.
struct MergedTotals : Record {
    RECORD(MergedTotals);
    COLUMN_FROM(snp_number, Check); // the employee
    COLUMN(emp_name, Text<40>);     // from the employee record of the first check's directory
    COLUMN_FROM(emp_addr, Premploy);
    COLUMN_FROM(emp_city, Premploy);
    COLUMN_FROM(emp_state, Premploy);
    COLUMN_FROM(emp_zip, Premploy);
    COLUMN_FROM(emp_sttax, Check);  // of the first check
    COLUMN_FROM(snp_ckdate, Check); // of the first check
    COLUMN_FROM(snp_gross, Check);
    COLUMN_FROM(snp_nontax, Check);
    COLUMN_FROM(snp_dede, Check);
    COLUMN_FROM(snp_dedz, Check);
    COLUMN_FROM(snp_deds, Check);
    COLUMN_FROM(snp_ded7, Check);
    COLUMN_FROM(snp_ded8, Check);
    COLUMN_FROM(snp_ded9, Check);
    COLUMN_FROM(snp_fica, Check);
    COLUMN_FROM(snp_fedwh, Check);
    COLUMN_FROM(snp_statwh, Check);
    COLUMN_FROM(snp_locwh, Check);
    COLUMN_FROM(snp_net, Check);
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
    COLUMN(rfeild, Text<128>); // the line as written
};

/// The states whose quarterly wage file the system writes.
struct QtrMagMedia : Record {
    RECORD(QtrMagMedia);
    COLUMN(state, Text<2>); // two-letter code
};
extern const Table<QtrMagMedia> qtr_mag_media;

} // namespace talvs
