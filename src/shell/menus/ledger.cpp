// The ledger's entries of the menu.
#include "shell/screens/ledger.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void ledger(MenuTable& menu)
{
    // Each entry lists two rights, the one for the general ledger and one of its own, besides the
    // ledger module.
    menu.put(
        {"GL"}, 10,
        {entry("Assets", Right::GeneralLedger, Right::Assets, Module::Ledger, screens::asset),
         entry("Ledger / Statements", Right::GeneralLedger, Right::LedgerStatements, Module::Ledger, screens::plcalc)});
}

} // namespace talvs::menus
