#include "banking/forms/screens.h"

#include "banking/forms/checking_form.h"
#include "shell/registry.h"
#include "shell/screens/banking.h"

namespace talvs::banking {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<CheckingForm>(screens::checking);
}

} // namespace talvs::banking
