#pragma once

#include "data/checks.h"
#include "data/employees.h"
#include "data/state_files.h"
#include "platform/store/column_from.h"

// The tables that only the state quarterly wage files, the new-hire file and the reconciliations use.
namespace talvs {

/// The amounts of a check that the state merge adds up, by their names in the check record, in the order in which
/// `msq` and `msy` hold them: `TALVS_MERGED_AMOUNTS(X)` applies X to each name. The merge reads these columns of the
/// check history and sums them into the same columns of its totals, so that a column added here is read, summed and
/// stored alike.
// clang-format off
#define TALVS_MERGED_AMOUNTS(X) \
    X(snp_gross) X(snp_nontax) X(snp_dede) X(snp_dedz) X(snp_deds) X(snp_ded7) X(snp_ded8) X(snp_ded9) \
    X(snp_fica) X(snp_fedwh) X(snp_statwh) X(snp_locwh) X(snp_net)
// clang-format on
/// The column of the check record of that name, of its kind and width.
#define TALVS_CHECK_COLUMN(name) COLUMN_FROM(name, Check);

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
    // The amounts, summed over the merged checks
    TALVS_MERGED_AMOUNTS(TALVS_CHECK_COLUMN)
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

/// The lines of the state wage diskette being written.
extern const Table<Wsreport> wsreport;

/// The states whose quarterly wage file the system writes.
extern const Table<QtrMagMedia> qtr_mag_media;

/// The employer's number, unemployment rate and wage limit with one state.
struct MagStateInfo : Record {
    RECORD(MagStateInfo);
    COLUMN(stateid, Text<2>);          // the state's two-letter code
    COLUMN(statenum, Text<20>);        // the employer's account number with the state
    COLUMN(statuirate, Number<10, 2>); // the state unemployment rate
    COLUMN(statuilim, Money);          // the state's unemployment wage limit
};
extern const Table<MagStateInfo> magStateInfo;

/// The data directories whose check histories make one filing, in `morder`.
struct W2path : Record {
    RECORD(W2path);
    COLUMN(apath, Text<254>);   // a data directory
    COLUMN(morder, Integer<4>); // its place in the filing
};
extern const Table<W2path> w2path;

/// The header lines of the new-hire file.
struct GaHeader : Record {
    RECORD(GaHeader);
    COLUMN(record_id, Text<2>); // written at positions 1-2 of a header line
    COLUMN(statecd, Text<2>);   // the state's code, at 3-4
    COLUMN(ttype, Text<2>);     // at 14-15
    COLUMN(vnum, Text<2>);      // at 17-18
    COLUMN(bnum, Text<6>);      // at 27-32, after the date of the file
};
extern const Table<GaHeader> gaheader;

/// The trailer line of the new-hire file; only the first row counts.
struct GaFooter : Record {
    RECORD(GaFooter);
    COLUMN(recid, Text<2>); // written at positions 1-2 of the trailer line
};
extern const Table<GaFooter> gafooter;

/// An employee whose state tax code is blank or no state's: a row of the error list, kept in memory.
struct StateErr : Record {
    RECORD(StateErr);
    COLUMN(emp_sttax, Text<4>);
    COLUMN(snp_number, Text<9>);
};

/// The payees of each state's reconciliation.
struct QtrInfo : Record {
    RECORD(QtrInfo);
    COLUMN(stateid, Text<2>);  // upper case
    COLUMN(stwh_no, Text<10>); // the state withholding payee
    COLUMN(stwh_name, Text<40>);
    COLUMN(stun_no, Text<10>); // the state unemployment payee
    COLUMN(stun_name, Text<40>);
    COLUMN(fica_no, Text<10>); // kept for the FICA payee; no screen fills it
    COLUMN(fica_name, Text<40>);
    COLUMN(mdcr_no, Text<10>); // kept for the Medicare payee; no screen fills it
    COLUMN(mdcr_name, Text<40>);
};
extern const Table<QtrInfo> qtrinfo;

} // namespace talvs
