#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/criteria.h"

// The small queries behind the employee reports, and the report of closed job orders.
namespace talvs::reports {

/// A row of `ededuct`: an employee's deduction setting with the employee's name and the code's stub text.
struct Ededuct : Record {
    RECORD(Ededuct);
    COLUMN(ded_empnum, Text<9>);
    COLUMN(ded_code, Text<1>);
    COLUMN(ded_intrvl, Text<1>);
    COLUMN(ded_ppwmc, Integer<4>);
    COLUMN(ded_freq, Integer<3>);
    COLUMN(ded_lmu, Text<2>);
    COLUMN(ded_type, Text<2>);
    COLUMN(ded_amount, Money);
    COLUMN(ded_percnt, Number<7, 4>);
    COLUMN(ded_limit, Money);
    COLUMN(ded_accurl, Money);
    COLUMN(ded_ntpp, Flag);
    COLUMN(ded_used, Flag);
    COLUMN(ded_purge, Flag);
    COLUMN(emp_name, Text<26>);
    COLUMN(t_dedtext, Text<30>);
};
/// Every deduction setting whose employee and code are on file, by employee name.
std::vector<Ededuct> ededuct(const Database& db);

/// A row of `myadver`: a referral source and how many employees of it were entered in the period.
struct Myadver : Record {
    RECORD(Myadver);
    COLUMN(hearof, Text<40>); // blank is a source of its own
    COLUMN(cnt, Integer<9>);
};
/// The employees with a second record whose entry date lies in the period, counted by referral source.
std::vector<Myadver> adver(const Database& db, DateRange dates);

/// Recounts the orders' confirmed assignments, then the layout `opening` over the closed orders of those job types.
Report closedOrders(const Database& db, const CodeSet& jobTypes);

} // namespace talvs::reports
