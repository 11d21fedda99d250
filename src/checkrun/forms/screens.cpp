#include "checkrun/forms/screens.h"

#include "checkrun/forms/pay_cycle_form.h"
#include "shell/registry.h"
#include "shell/screens/checkrun.h"

namespace talvs::checkrun {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<PayCycleForm>(screens::vdocheck);
}

} // namespace talvs::checkrun
