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

/// A history check, narrowed to what the check registers print from, with the employee's direct-deposit flag
/// (blank when the employee is gone).
struct CkregisterByEmp : Record {
    RECORD(CkregisterByEmp);
    COLUMN(snp_number, Text<9>);
    COLUMN(snp_ckdate, Date);
    COLUMN(snp_wkend, Date);
    COLUMN(snp_fica, Money);
    COLUMN(snp_gross, Money);
    COLUMN(snp_fedwh, Money);
    COLUMN(snp_statwh, Money);
    COLUMN(snp_locwh, Money);
    COLUMN(snp_net, Money);
    COLUMN(snp_deda, Money);
    COLUMN(snp_dedb, Money);
    COLUMN(snp_dedc, Money);
    COLUMN(snp_dede, Money);
    COLUMN(snp_dedf, Money);
    COLUMN(snp_dedl, Money);
    COLUMN(snp_dedo, Money);
    COLUMN(snp_dedt, Money);
    COLUMN(snp_dedu, Money);
    COLUMN(snp_deds, Money);
    COLUMN(snp_dedw, Money);
    COLUMN(snp_dedx, Money);
    COLUMN(snp_dedy, Money);
    COLUMN(snp_dedz, Money);
    COLUMNS(snp_ded, 9, Money);
    COLUMN(snp_check, Text<10>);
    COLUMN(snp_ename, Text<40>);
    COLUMN(locwh, Money);
    COLUMN(snp_dedm, Money);
    COLUMN(snp_dedn, Money);
    COLUMN(snp_nontax, Money);
    COLUMN(snp_othpay, Money);
    COLUMN(emp_pay, Flag);
};

/// This year's checks of one employee, by date.
std::vector<PaidCheck> payHistory(const Database& db, const std::string& employee);

/// `ckregister_by_emp`: the history checks of a period, by name, employee number and check number.
Report registerByEmployee(const Database& db, DateRange period);

/// `webapp`: the contacts with the online applicants who were entered in a period, by name and number, then by date.
Report onlineApplicants(const Database& db, DateRange period);

/// `emppay`: a history check with its employee's present name.
struct Emppay : Check {
    DERIVED_RECORD(Emppay, Check);
    COLUMN(emp_name, Text<26>);
};
/// Of every employee who is still on file, by name and week.
std::vector<Emppay> emppay(const Database& db);

} // namespace talvs::checkrun
