/*
 * Declares the call that enters the year-end screens in the registry.
 */
#pragma once

#include "shell/registry.h"

namespace talvs::yearend {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::yearend
