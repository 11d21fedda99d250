#pragma once

#include "platform/core/date.h"

namespace talvs {
class Workstation;
class ScreenRegistry;
} // namespace talvs

// The stand-alone ledger programs, each registered under its name; no menu entry or button starts them.
namespace talvs::ledger {

void gettgl(Workstation& station);
void gettbal(Workstation& station);
void glrecre(Workstation& station, Date asOf);
void getinc(Workstation& station);
void getequ(Workstation& station);
void getbal(Workstation& station);
int getmon(Workstation& station);
void classbal(Workstation& station);

void registerPrograms(ScreenRegistry& registry);

} // namespace talvs::ledger
