/*
 * Ties the ledger's names to the code behind them: four modeless screens, two functions that give
 * back an account number, and the stand-alone programs, which registerPrograms() adds. A new
 * ledger screen has to be registered here to be opened by name.
 */
#include "ledger/forms/screens.h"

#include "ledger/forms/asset_screen.h"
#include "ledger/forms/chart_editor.h"
#include "ledger/forms/entries_screen.h"
#include "ledger/forms/programs.h"
#include "ledger/forms/statements_screen.h"
#include "shell/registry.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<StatementsScreen>(screens::plcalc);
    registry.modeless<ChartEditor>(screens::editgl);
    registry.modeless<EntriesScreen>(screens::mgjcre);
    registry.modeless<AssetScreen>(screens::asset);
    registry.function(screens::browgl, browgl);
    registry.function(screens::getmseq, getmseq);
    registerPrograms(registry);
}

} // namespace talvs::ledger
