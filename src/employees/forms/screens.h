/*
 * Declares the call that puts the employee screens into a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::employees {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::employees
