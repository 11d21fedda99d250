#pragma once

#include "paycalc/gross_to_net.h"

namespace talvs::paycalc {

/// Adds one employee's timecard lines up into the pay, hours and texts of a check.
class Earnings {
public:
    /// Takes vacation and sick hours off `balances`.
    Earnings(Check& check, Benefit& balances, bool clientNumbersOnChecks, PayQuestions& ask);

    /// Pays the line, with fewer hours when the clerk says so. False when its code is not one that is paid.
    bool add(Postempt& line);
    /// Rounds the pay to cents and totals it.
    void finish();

private:
    Decimal allowedHours(OverLimit::Leave leave, Decimal& balance, Decimal requested);
    void limitHours(Postempt& line);
    void addCompanyEntry(const Postempt& line);
    void addWorkSite(const Postempt& line);

    Check& check_;
    Benefit& balances_;
    bool clientNumbersOnChecks_;
    PayQuestions& ask_;
};

} // namespace talvs::paycalc
