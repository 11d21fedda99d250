#include "clients/forms/screens.h"

#include "clients/forms/client_log.h"
#include "clients/forms/pickers.h"
#include "shell/registry.h"
#include "shell/screens/clients.h"

namespace talvs::clients {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<SalesLog>(screens::arcontac);
    registry.function(screens::brwcli, brwcli);
}

} // namespace talvs::clients
