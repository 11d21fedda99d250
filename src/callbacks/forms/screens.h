/*
 * Declares the registration hook; a forward declaration of the registry is enough.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::callbacks {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::callbacks
