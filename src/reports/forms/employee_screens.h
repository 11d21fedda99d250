#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::reports {

/// The actions of Reports > Employee Reports, and the expiration and availability screens.
void registerEmployeeScreens(ScreenRegistry& registry);

} // namespace talvs::reports
