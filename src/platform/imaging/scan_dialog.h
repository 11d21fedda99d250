#pragma once

#include "platform/imaging/scanner.h"

namespace talvs {

/// Lets the user choose the scanner and how it scans. False when cancelled; throws Refusal when there is no scanner.
bool askScanSettings(ScanSettings& settings);

} // namespace talvs
