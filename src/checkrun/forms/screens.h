/*
 * Declares the function that enters the check run's screens in a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::checkrun {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::checkrun
