/*
 * Checks the user's right first, then empties `payerr` and runs `loadstart`, and only after that
 * places the four pages on the screen.
 */
#include "checkrun/forms/pay_cycle_form.h"

namespace talvs::checkrun {

PayCycleForm::PayCycleForm(Workstation& station) : Screen(station, "Check Processing")
{
    require(Right::PayCycle);
    load();
    setContents(Pages{worksheet_.page(), posted_.page(), preview_.page(), processor_.page()});
}

void PayCycleForm::load()
{
    ProgressWindow progress;
    progress.phase("LOAD FILES -- Phase 1");
    db().from(payerr).remove();
    progress.phase("LOAD FILES -- Phase 2");
    loadstart(db());
}

} // namespace talvs::checkrun
