#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::profitability {

/// The gross-profit screen, the gross margin, staffer productivity, workers' compensation and sales reports.
void registerScreens(ScreenRegistry& registry);

} // namespace talvs::profitability
