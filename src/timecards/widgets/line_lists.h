#pragma once

#include "timecards/card_table.h"

namespace talvs {
class Workstation;
}

// The two lists of timecard lines that the pages open. Each returns when it has been closed.
namespace talvs::timecards {

/// "Transaction Validity" (`trvalid`, `trpvalid`): the flags as the last check left them.
/// Starts on the line `current`, and returns the line on which it ends.
RowId showValidity(Workstation& station, const CardTable& cards, const Order& order, RowId current);

/// "Employee May Require Overtime" (`showotem`, `showotdt`): lets the clerk move an employee's hours to overtime.
void showotdt(Workstation& station, const CardTable& cards, const std::string& employee);

} // namespace talvs::timecards
