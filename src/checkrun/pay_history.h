#pragma once

#include "data/checks.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// What is read from the check history and the applicants' contact log, for screens and reports.
namespace talvs::checkrun {

/// All the history rows of one check number, summed; so a voided check shows as zeros.
struct PaidCheck : Check {
    DERIVED_RECORD(PaidCheck, Check);
    COLUMN(fedwh, Money);  // with the additional withholding
    COLUMN(statwh, Money); // likewise
    COLUMN(totded, Money); // every other deduction that is withheld
};

/// This year's checks of one employee, by date.
std::vector<PaidCheck> payHistory(const Database& db, const std::string& employee);

/// `ckregister_by_emp`: the history checks of a period, by name and check number.
Report registerByEmployee(const Database& db, DateRange period);

/// `webapp`: the contacts with the online applicants who were entered in a period.
Report onlineApplicants(const Database& db, DateRange period);

/// `emppay`: a history check with its employee's present name.
struct Emppay : Check {
    DERIVED_RECORD(Emppay, Check);
    COLUMN(emp_name, Text<26>);
};
/// Of every employee who is still on file, by name and week.
std::vector<Emppay> emppay(const Database& db);

} // namespace talvs::checkrun
