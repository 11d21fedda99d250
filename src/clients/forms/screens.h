/*
 * Declares the function that enters the client screens in a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::clients {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::clients
