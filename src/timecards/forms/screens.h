/*
 * Declares the call that enters the time card screens in a registry.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::timecards {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::timecards
