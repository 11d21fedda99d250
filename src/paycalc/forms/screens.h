/*
 * Declares the registration call, with the registry only forward-declared to spare an include.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::paycalc {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::paycalc
