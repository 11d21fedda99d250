#pragma once

namespace talvs {

class ScreenRegistry;

/// The screens of shell/screens/shell.h.
void registerShellScreens(ScreenRegistry& registry);

} // namespace talvs
