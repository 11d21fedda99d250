/*
 * Ties screen identifiers to the set-up forms, so that they can be opened by identifier without
 * including their headers.
 */
#include "setup/forms/screens.h"

#include "setup/forms/code_screens.h"
#include "setup/forms/company_form.h"
#include "setup/forms/older_accounts_form.h"
#include "setup/forms/skill_screen_form.h"
#include "setup/forms/skill_screen_pickers.h"
#include "setup/forms/user_accounts_form.h"
#include "shell/registry.h"
#include "shell/screens/setup.h"

namespace talvs::setup {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<CompanyForm>(screens::prclient);
    registry.modeless<UserAccountsForm>(screens::syssecur);
    registry.modeless<OlderAccountsForm>(screens::sysadmin);
    registry.modal<SkillScreenForm>(screens::nquery);
    // This identifier leads to a function that answers with a pick, so callers get a value and not
    // just a window.
    registry.function(screens::afjobskil, afjobskil);
    registerCodeScreens(registry);
}

} // namespace talvs::setup
