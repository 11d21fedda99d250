#include "app/screens.h"

#include "shell/main/screens.h"

namespace talvs {

void registerAllScreens(ScreenRegistry& registry)
{
    registerShellScreens(registry);
}

} // namespace talvs
