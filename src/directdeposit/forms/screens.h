/*
 * Declares the one call that registers the direct-deposit screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::directdeposit {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::directdeposit
