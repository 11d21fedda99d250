/*
 * Declares the call that enters the matching screens in a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::matching {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::matching
