#pragma once

#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<EmployeeRef> dirdep{"dirdep"};   // an employee's bank accounts
inline constexpr ScreenKey<std::string> dirdepb{"dirdepb"}; // the routing data of the checking account of that number
inline constexpr ScreenKey<> nacha{"nacha"};                // Direct Deposit File Creator
// "New Paycards": the upload of the paycard holders not sent yet. The argument is `lvar`: true for the file of card
// account numbers, false for that of card numbers.
inline constexpr ScreenKey<bool> paycard_cardsend{"paycard_cardsend"};
inline constexpr ScreenKey<> instant_cardsend{"instant_cardsend"};           // the same, in the instant-issue layout
inline constexpr ScreenKey<> paycard_cardsend_acct{"paycard_cardsend_acct"}; // the same, from the database server
inline constexpr ScreenKey<> paycard_verify{"paycard_verify"};               // the list of every paycard holder

} // namespace talvs::screens
