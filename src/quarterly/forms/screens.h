/*
 * Declares the one call that registers the quarterly screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::quarterly {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::quarterly
