#pragma once

#include "data/ap_checks.h"
#include "data/company.h"
#include "data/employees.h"
#include "platform/printing/report.h"

// Checks that advance pay outside the pay cycle. They have the shape of AP checks, but are never queued.
namespace talvs::checkrun {

/// Without number or amount yet; drawn on the payroll account, and to be repaid from the next paycheck.
Acccheck newAdvanceCheck(const Prclient& company, const Premploy& employee, Date today);

/// "THE SUM OF 125 DOLLARS AND 50 CENTS "
std::string sumLine(Decimal amount);

/// Enters each check above zero in the bank register and, where it is to be repaid, gives the employee a one-time
/// deduction for it. One transaction.
void postAdvanceChecks(const Database& db, const std::vector<Acccheck>& checks);

/// The layout `PACHECK` over checks that carry their numbers and dates.
Report payablesChecks(const std::vector<Acccheck>& checks);

} // namespace talvs::checkrun
