#include "app/screens.h"

#include "assignments/forms/screens.h"
#include "checkrun/forms/screens.h"
#include "clients/forms/screens.h"
#include "directdeposit/forms/screens.h"
#include "employees/forms/screens.h"
#include "invoicing/forms/screens.h"
#include "joborders/forms/screens.h"
#include "matching/forms/screens.h"
#include "paycalc/forms/screens.h"
#include "receivables/forms/screens.h"
#include "setup/forms/screens.h"
#include "shell/main/screens.h"
#include "timecards/forms/screens.h"

namespace talvs {

void registerAllScreens(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    setup::registerScreens(registry);
    employees::registerScreens(registry);
    clients::registerScreens(registry);
    assignments::registerScreens(registry);
    joborders::registerScreens(registry);
    matching::registerScreens(registry);
    timecards::registerScreens(registry);
    paycalc::registerScreens(registry);
    directdeposit::registerScreens(registry);
    checkrun::registerScreens(registry);
    invoicing::registerScreens(registry);
    receivables::registerScreens(registry);
}

} // namespace talvs
