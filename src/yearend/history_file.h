#pragma once

#include "platform/store/database.h"

#include <filesystem>

// The hours-history file `prhistory`, built from the check histories of the year folders.
namespace talvs::yearend {

/// One year's box: whether it is chosen, and the year folder whose history it names.
struct HistoryYear {
    int year = 0;
    bool chosen = false;
    std::filesystem::path folder;
};

/// The first and last year that the screen offers.
inline constexpr int firstHistoryYear = 1994;
inline constexpr int lastHistoryYear = 2005;

/// Each year's box, unchosen, on that year's folder.
std::vector<HistoryYear> historyYears(const Database& db);

/// Rebuilds `prhistory` whole, in one transaction, from the history of each chosen year's folder in the order given,
/// taking each check's hours by column name. A folder that holds no data directory adds nothing. Says how many
/// checks it holds.
std::int64_t buildHistory(const Database& db, const std::vector<HistoryYear>& years);

} // namespace talvs::yearend
