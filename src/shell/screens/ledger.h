#pragma once

#include "platform/core/date.h"
#include "shell/screen_key.h"

#include <string>

namespace talvs::screens {

inline constexpr ScreenKey<> plcalc{"plcalc"}; // Financial Statements and Functions
inline constexpr ScreenKey<> editgl{"editgl"}; // the chart of accounts
inline constexpr ScreenKey<> mgjcre{"mgjcre"}; // manual journal entries
inline constexpr ScreenKey<> asset{"asset"};   // the fixed assets
inline constexpr ScreenKey<> browgl{"browgl"}; // every account, to pick one by name; gives its number or ""

// The stand-alone ledger programs, run by name
inline constexpr ScreenKey<> gettgl{"gettgl"};       // trial balance, closing the journal at a cut-off
inline constexpr ScreenKey<> gettbal{"gettbal"};     // trial balance, the journal rebuilt with depreciation
inline constexpr ScreenKey<Date> glrecre{"glrecre"}; // balances posted line by line, as of the date
inline constexpr ScreenKey<Date> glmonth{"glmonth"}; // the same
inline constexpr ScreenKey<> getinc{"getinc"};       // income statement from the stored balances
inline constexpr ScreenKey<> getequ{"getequ"};       // owner's equity, closing the year's balances into equity
inline constexpr ScreenKey<> getbal{"getbal"};       // balance sheet from the stored balances
inline constexpr ScreenKey<> getmon{"getmon"};       // a month picker
inline constexpr ScreenKey<int> stop{"stop"};        // statement of operations of a month
inline constexpr ScreenKey<int> stopy{"stopy"};      // the same over the year
inline constexpr ScreenKey<int> getstop{"getstop"};  // the same over the year, profit and loss included
inline constexpr ScreenKey<int> newstop{"newstop"};  // of the month in every year
inline constexpr ScreenKey<> classinc{"classinc"};   // income statement by class
inline constexpr ScreenKey<> classinx{"classinx"};   // classic income statement by class
inline constexpr ScreenKey<> classbal{"classbal"};   // balance sheet by class

/// The low and high ends of a range of account numbers, and the caption of their type.
struct LedgerRange {
    int low = 0;
    int high = 0;
    std::string caption = {};
};
/// Asks for a free number of the range; "" when cancelled.
inline constexpr ScreenKey<LedgerRange, std::string> getmseq{"getmseq"};

} // namespace talvs::screens
