/*
 * Declares the function that registers the benefit calculators' screens.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::benefits {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::benefits
