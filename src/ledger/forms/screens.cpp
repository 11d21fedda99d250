#include "ledger/forms/screens.h"

#include "ledger/forms/statements_screen.h"
#include "shell/registry.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<StatementsScreen>(screens::plcalc);
}

} // namespace talvs::ledger
