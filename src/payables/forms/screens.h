/*
 * Declares the call through which the payables screens join the shell's registry.
 */
#pragma once

#include "shell/registry.h"

namespace talvs::payables {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::payables
