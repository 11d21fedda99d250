#include "outside/forms/screens.h"

#include "outside/forms/web_download_form.h"
#include "shell/registry.h"
#include "shell/screens/outside.h"

namespace talvs::outside {

// The windows that speak to the agency's outside services: the web applicant service, the calling product, the job
// board and the tax-credit service.
void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<WebDownloadForm>(screens::talvsweb_dl, &currentForm());
    registry.modeless<WebDownloadForm>(screens::talvsweb, &olderForm());
}

} // namespace talvs::outside
