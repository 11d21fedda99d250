/*
 * Declares the function that enters the invoicing screens in the registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::invoicing {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::invoicing
