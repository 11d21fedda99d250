#pragma once

#include "data/checks.h"
#include "data/pay_cycle.h"
#include "platform/printing/report.h"

// The registers of the open pay cycle.
namespace talvs::checkrun {

/// `ckreg`: those of the checks that have gross pay.
Report checkRegister(const Database& db, const PayDates& dates, const Order& order, const Term& checks = {});
/// `CPICKUP`: the checks that have net pay, for the employees to sign for.
Report pickUpList(const Database& db, const PayDates& dates, const Order& order);
/// `CURRENT`: every check by name, beside the month, quarter and year totals as they stood before this run.
Report payRegister(const Database& db, const PayDates& dates);
/// `otstate`, once for each state in which an employee of the run is taxed now.
std::vector<Report> stateRegisters(const Database& db, const PayDates& dates, const Order& order, bool withDetail);

/// The wages of a check that federal unemployment tax is due on, given the employee's year before it.
Decimal gec_xxxu(const Check& check, const Check& year, Decimal limit);

} // namespace talvs::checkrun
