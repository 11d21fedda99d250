/*
 * Declares the one call that registers this namespace's screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::outside {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::outside
