/*
 * Declares the call that enters job order screens in the registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::joborders {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::joborders
