/*
 * Declares the call that adds the document screens to a registry, needing only its forward
 * declaration.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::documents {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::documents
