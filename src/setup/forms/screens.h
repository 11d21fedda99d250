/*
 * Declares the one call that enters the set-up screens in a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::setup {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::setup
