#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::reports {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::reports
