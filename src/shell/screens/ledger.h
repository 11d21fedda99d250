#pragma once

#include "shell/screen_key.h"

#include <string>

namespace talvs::screens {

inline constexpr ScreenKey<> plcalc{"plcalc"}; // Financial Statements and Functions
inline constexpr ScreenKey<> editgl{"editgl"}; // the chart of accounts
inline constexpr ScreenKey<> mgjcre{"mgjcre"}; // manual journal entries
inline constexpr ScreenKey<> asset{"asset"};   // the fixed assets
inline constexpr ScreenKey<> browgl{"browgl"}; // every account, to pick one by name; gives its number or ""

/// The low and high ends of a range of account numbers, and the caption of their type.
struct LedgerRange {
    int low = 0;
    int high = 0;
    std::string caption = {};
};
/// Asks for a free number of the range; "" when cancelled.
inline constexpr ScreenKey<LedgerRange, std::string> getmseq{"getmseq"};

} // namespace talvs::screens
