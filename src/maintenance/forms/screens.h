/*
 * Declares the one call that registers the maintenance screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::maintenance {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::maintenance
