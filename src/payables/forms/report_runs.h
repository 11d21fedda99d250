#pragma once

#include "shell/screens/payables.h"
#include "shell/workstation.h"

// The AP menu's report runs: each asks its dates and its print target, makes its rows and prints.
namespace talvs::payables {

void printBalances(Workstation& station);
void printAgedAnalysis(Workstation& station);
void printChargesByLedger(Workstation& station);
void printEveryChargeByLedger(Workstation& station);
void printPaymentsAgainstRegister(Workstation& station, const screens::DiffapckArgs& args);
void printVoidedChecks(Workstation& station);
void printCallbacks(Workstation& station);
void printCheckRegister(Workstation& station);
void printHealthContributions(Workstation& station);

} // namespace talvs::payables
