#include "outside/forms/screens.h"

#include "shell/registry.h"

namespace talvs::outside {

// The windows that speak to the agency's outside services: the web applicant service, the calling product, the job
// board and the tax-credit service.
void registerScreens(ScreenRegistry&) {}

} // namespace talvs::outside
