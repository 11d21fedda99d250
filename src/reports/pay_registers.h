#pragma once

#include "checkrun/pay_history.h"
#include "data/timecards.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The reports of Daily Pay Reports that print the posted time or the check history of a period as they stand:
// the daily billing, the four check registers and the possible overtime. Their rows live in memory for the run.
namespace talvs::reports {

/// A posted timecard line as the daily billing prints it.
struct DailyBillingLine : Record {
    RECORD(DailyBillingLine);
    COLUMN(reference, Text<40>);
    COLUMN(name, Text<40>);     // client name
    COLUMN(emp_name, Text<40>); // employee name
    COLUMN(employee, Text<9>);
    COLUMN(transcode, Text<3>);
    COLUMN(units, Number<9, 2>);
    COLUMN(payrate, Money);
    COLUMN(billrate, Money);
    COLUMN(pay_bill, Flag);
    COLUMN(batchdate, Date);
    COLUMN(skillcode, Text<4>);
};

/// `dailybilling`: the posted lines made in the period, by client and employee name, with `templ`, the number of
/// employees.
Report dailyBilling(const Database& db, DateRange period);

enum class CheckRegister {
    Daily,         // `ckregister`: by check date, in check number order
    DailySummary,  // `SUMMARYckreg`: by check date, totals only
    Weekly,        // `ckregisterWK`: by week-ending date
    WeeklySummary, // `SUMMARYckregWK`: by week-ending date, totals only
};
/// The checks of the history whose check date (daily) or week-ending date (weekly) lies in the period, each with
/// its employee's direct-deposit flag.
Report checkRegister(const Database& db, CheckRegister which, DateRange period);

/// A history check beside its client, for the possible overtime.
struct PossibleOvertime : Record {
    RECORD(PossibleOvertime);
    COLUMN(snp_wkend, Date);
    COLUMN(snp_number, Text<9>);
    COLUMN(snp_ename, Text<40>);
    COLUMN(number, Text<10>); // client
    COLUMN(snp_reghrs, Number<12, 2>);
    COLUMN(name, Text<40>); // client
    COLUMN(snp_cust, Text<10>);
    COLUMN(snp_ckdate, Date);
};
/// Every check of the history whose client is on file, by employee name.
std::vector<PossibleOvertime> possibleOvertime(const Database& db);
/// `poss_ot`: those of them whose week ended in the period.
Report possibleOvertimeReport(std::vector<PossibleOvertime> checks, DateRange period);

} // namespace talvs::reports
