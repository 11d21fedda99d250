#pragma once

namespace talvs {

class ScreenRegistry;

/// Registers the screens of the shell and of every area.
void registerAllScreens(ScreenRegistry& registry);

} // namespace talvs
