#pragma once

#include "shell/screen_key.h"

#include <string>

namespace talvs::screens {

/// Checking Accounts: the agency's checking accounts, one at a time, in name order.
inline constexpr ScreenKey<> checking{"checking"};
/// The bank register of the checking account of that number, with its running balance.
inline constexpr ScreenKey<std::string> cktrans{"cktrans"};
/// The bank transaction menu of the checking account of that number.
inline constexpr ScreenKey<std::string> bkmisc{"bkmisc"};

} // namespace talvs::screens
