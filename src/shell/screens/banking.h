#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "shell/screen_key.h"

#include <string>

namespace talvs::screens {

/// Checking Accounts: the agency's checking accounts, one at a time, in name order.
inline constexpr ScreenKey<> checking{"checking"};
/// The bank register of the checking account of that number, with its running balance.
inline constexpr ScreenKey<std::string> cktrans{"cktrans"};
/// The bank transaction menu of the checking account of that number.
inline constexpr ScreenKey<std::string> bkmisc{"bkmisc"};

/// One day's deposit of a checking account.
struct DepositDay {
    std::string account;
    Date day;
};
/// The received checks that were deposited to the account on the day.
inline constexpr ScreenKey<DepositDay> deparcks{"deparcks"};

/// What a reconciliation starts from.
struct ReconcileArgs {
    std::string account;     // the checking account's number
    Date ending;             // the ending date of the bank statement
    Decimal registerBalance; // the register's balance on that date
};
/// The reconciliation of a checking account with a bank statement.
inline constexpr ScreenKey<ReconcileArgs> qreconcile{"qreconcile"};

/// What the misc check writer prints: one check, kept in memory.
struct MiscCheck {
    Date date;
    Decimal amount;
    std::string cknumber;
};
/// The misc check writer.
inline constexpr ScreenKey<MiscCheck> misccheck{"misccheck"};

} // namespace talvs::screens
