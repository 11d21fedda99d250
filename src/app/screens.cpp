#include "app/screens.h"

#include "employees/forms/screens.h"
#include "shell/main/screens.h"

namespace talvs {

void registerAllScreens(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    employees::registerScreens(registry);
}

} // namespace talvs
