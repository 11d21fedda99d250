#pragma once

#include "shell/screens/shell.h"

// The questions about whom a report is made for: a salesperson, a staff member, or all of them.
namespace talvs {

class Workstation;

/// "Which Salesman": a salesperson's code and name. The close box gives the one highlighted, at first the top one.
Pick getsman(Workstation& station);
/// The same with "ALL", which closing it without a choice also means, and with a client number.
screens::SalespersonAndClient ch_getsman(Workstation& station);

/// "Report By": true for all salespeople. Otherwise the caller goes on to getsman.
bool saledate(Workstation& station);
/// The same question, or else one staff member, and whether only job contacts count.
screens::CallbackScope getsdate(Workstation& station);
/// "Report By": the initials of one staff member, or nothing for all of them.
std::optional<std::string> getapdate(Workstation& station);

} // namespace talvs
