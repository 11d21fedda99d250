#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::reports {

void registerScreens(ScreenRegistry& registry);
/// The client reports' actions, which registerScreens() registers.
void registerClientReports(ScreenRegistry& registry);

} // namespace talvs::reports
