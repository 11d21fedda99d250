/*
 * Declares the single call that registers the ledger's screens and programs.
 */
#pragma once

namespace talvs {
class ScreenRegistry;
}

namespace talvs::ledger {

void registerScreens(ScreenRegistry& registry);

} // namespace talvs::ledger
