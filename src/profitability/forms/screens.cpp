#include "profitability/forms/screens.h"

#include "shell/registry.h"
#include "shell/screens/profitability.h"

namespace talvs::profitability {

void registerScreens(ScreenRegistry& registry)
{
    (void)registry;
}

} // namespace talvs::profitability
