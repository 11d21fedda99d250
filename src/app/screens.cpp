#include "app/screens.h"

#include "employees/forms/screens.h"
#include "setup/forms/screens.h"
#include "shell/main/screens.h"

namespace talvs {

void registerAllScreens(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    setup::registerScreens(registry);
    employees::registerScreens(registry);
}

} // namespace talvs
