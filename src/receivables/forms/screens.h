/*
 * Declares the call that makes the receivables screens available by identifier.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::receivables {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::receivables
