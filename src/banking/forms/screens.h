/*
 * Declares the one call that registers the banking screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::banking {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::banking
