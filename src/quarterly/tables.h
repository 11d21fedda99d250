#pragma once

#include "data/state_files.h"

// The tables that only the state quarterly wage files, the new-hire file and the reconciliations use.
namespace talvs {

/// The lines of the state wage diskette being written.
extern const Table<Wsreport> wsreport;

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
