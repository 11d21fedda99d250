#pragma once

#include "benefits/accrual.h"

// The saved settings of each kind: one set shared by the three calculators of the kind and by every workstation,
// kept as the settings `vacmem.<name>` and `sikmem.<name>` of the data directory.
namespace talvs::benefits {

/// Stores the 21 values of the kind's set in one transaction, replacing what was there.
void saveSettings(const Database& db, Kind kind, const AccrualSettings& settings);
/// When the kind's set has been saved: sets each setting that it holds, both window switches off where it holds
/// none for them, and returns true. Otherwise changes nothing.
bool restoreSettings(const Database& db, Kind kind, AccrualSettings& settings);

} // namespace talvs::benefits
