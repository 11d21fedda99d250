#include "app/screens.h"

#include "shell/main/screens.h"

// registerAreaScreens(), which calls each area's registerScreens in the order of the areas.
#include "area_screens.inc"

namespace talvs {

void registerAllScreens(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerAreaScreens(registry);
}

} // namespace talvs
