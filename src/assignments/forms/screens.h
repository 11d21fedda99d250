/*
 * Declares the call that adds the assignment screens to a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::assignments {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::assignments
