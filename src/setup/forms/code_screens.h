#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::setup {

/// The thirteen screens that are a grid over one table.
void registerCodeScreens(ScreenRegistry& registry);

} // namespace talvs::setup
