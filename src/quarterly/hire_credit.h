#pragma once

#include "platform/core/clock.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The employer's Social Security exemption of 2010 for qualified new hires: a credit of each check's FICA to the
// company's FICA payee.
namespace talvs::quarterly {

/// One credited check.
struct Hire : Record {
    RECORD(Hire);
    COLUMN(snp_ckdate, Date);
    COLUMN(snp_wkend, Date);
    COLUMN(amount, Money); // the check's FICA
    COLUMN(wages, Money);  // its taxable wages
    COLUMN(snp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(snp_check, Text<10>);
    COLUMN(ap_acct, Text<10>); // the FICA payee
    COLUMN(exp_acct, Text<4>); // the employer FICA expense account
    COLUMN(eli_date, Date);
    COLUMN(end_date, Date);
};

/// The text that marks the credits, by which a later run over the same range finds them.
inline constexpr auto hireActReference = "HIRE ACT DISCOUNT";

struct HireCredits {
    std::vector<Hire> hire;
    std::int64_t thecount = 0; // distinct employees
    std::int64_t batch = 0;
    DateRange dates;
    std::string pfiap; // the FICA payee credited
    std::string pfiapn;
};

/// Throws "Invalid Date Range" unless the range lies from April 1 to December 31, 2010. A range from April 1 is
/// moved back to March 19.
DateRange exemptionRange(DateRange asked);

/// In one transaction: removes the earlier credits of the range, whatever their payee, and writes a credit for
/// each check of a qualified employee dated in it. `batch` is the run's number, drawn from the clock.
HireCredits postHireCredits(const Database& db, DateRange asked, std::int64_t batch, Date today);

/// `hire_disc`, the list of the credited checks.
Report hireDisc(const HireCredits& credits);

} // namespace talvs::quarterly
