#pragma once

#include "platform/store/database.h"
#include "shell/screen_key.h"
#include "shell/screens/employees.h"

#include <optional>

namespace talvs::screens {

/// The checking account whose routing data `dirdepb` edits. A window that holds the account's lock passes its own
/// database, so that the dialog writes the row under that lock.
struct BankOfAccount {
    std::string number;
    std::optional<Database> over;
};

inline constexpr ScreenKey<EmployeeRef> dirdep{"dirdep"};     // an employee's bank accounts
inline constexpr ScreenKey<BankOfAccount> dirdepb{"dirdepb"}; // the routing data of that checking account
inline constexpr ScreenKey<> nacha{"nacha"};                  // Direct Deposit File Creator
// "New Paycards": the upload of the paycard holders not sent yet. The argument is `lvar`: true for the file of card
// account numbers, false for that of card numbers.
inline constexpr ScreenKey<bool> paycard_cardsend{"paycard_cardsend"};
inline constexpr ScreenKey<> instant_cardsend{"instant_cardsend"};           // the same, in the instant-issue layout
inline constexpr ScreenKey<> paycard_cardsend_acct{"paycard_cardsend_acct"}; // the same, from the database server
inline constexpr ScreenKey<> paycard_verify{"paycard_verify"};               // the list of every paycard holder

} // namespace talvs::screens
