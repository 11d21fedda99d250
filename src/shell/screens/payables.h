#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

/// The payee master, on the payee of that number or else on the first by name.
inline constexpr ScreenKey<std::string> payable{"payable"};

/// What the listing of payables payments beside the bank register prints.
struct DiffapckArgs {
    bool unmatchedOnly = false; // only the payments whose amount differs from the bank entry's, as none has it
};
/// Prints `DIFFAPCK`: every payables payment of code 0 to 100 with each bank entry of its payee, date and amount.
inline constexpr ScreenKey<DiffapckArgs> diffapck_report{"diffapck_report"};

} // namespace talvs::screens
