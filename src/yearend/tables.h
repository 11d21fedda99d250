#pragma once

#include "data/banking.h"
#include "data/checks.h"
#include "data/state_files.h"

// The tables that only the year-end work uses.
namespace talvs {

/// One employee's year: every amount and hour column of the check record summed over the year's checks, the tax codes
/// of the first check, and the name and address of the employee record.
struct W2Total : Check {
    DERIVED_RECORD(W2Total, Check);
    COLUMN(emp_name, Text<40>); // as in the employee record
    COLUMN(emp_addr, Text<40>); // street address
    COLUMN(emp_city, Text<30>); // city, perhaps followed by a comma and more
    COLUMN(emp_state, Text<2>); // state of the address
    COLUMN(emp_zip, Text<10>);  // five digits and the four-digit extension, without the dash
};

/// The W2 totals of a year, made by "Create W2 Data" from the year's checks, which the W2 forms, the year-to-date
/// reports and the federal file read. The federal file writes each row's control number into `snp_check`.
extern const Table<W2Total> w2tot;
/// The same rows, which the local year-to-date reports of the Mag Media/W2's screen read.
extern const Table<W2Total> w2data2001;
/// The lines of the last federal W2 file generated, 128 characters each, in the order written.
extern const Table<Wsreport> w2report;

/// The checks of the last year-end carry into `prevpay`, kept for reference.
extern const Table<Prevpay> prevpay2;

/// The states whose W2 file the system writes, each with its form "magw201" and the state.
extern const Table<QtrMagMedia> w2_mag_media;

} // namespace talvs
