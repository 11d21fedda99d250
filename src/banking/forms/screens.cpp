/*
 * Ties each banking screen key to the form class behind it, so that callers open a window by key;
 * the checking form and the bank menu are modeless, the other four modal.
 */
#include "banking/forms/screens.h"

#include "banking/forms/bank_menu.h"
#include "banking/forms/checking_form.h"
#include "banking/forms/misc_check.h"
#include "banking/forms/reconcile_screen.h"
#include "banking/forms/register_view.h"
#include "shell/registry.h"
#include "shell/screens/banking.h"

namespace talvs::banking {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<CheckingForm>(screens::checking);
    registry.modal<RegisterView>(screens::cktrans);
    registry.modeless<BankMenu>(screens::bkmisc);
    registry.modal<DepositedChecks>(screens::deparcks);
    registry.modal<ReconcileScreen>(screens::qreconcile);
    registry.modal<MiscCheckWriter>(screens::misccheck);
}

} // namespace talvs::banking
