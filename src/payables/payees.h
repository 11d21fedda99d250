#pragma once

#include "data/payables.h"
#include "payables/tables.h"

// The payee master, as the payee screen keeps it.
namespace talvs::payables {

/// Gives each payee the current name of its checking account, blank when the account is gone; only where it differs.
void refreshBankNames(const Database& db);
/// A new vendor with a number of its own, added today.
Apcustmr addPayee(const Database& db, Random& random, Date today);
/// A new diary row, stamped with the moment and the user's initials; its kind is Phone.
Apcontac payeeContact(std::string number, DateTime now, std::string initials);
/// Deletes the payee and its diary. Refused while any transaction, queued check or bank row names it.
void deletePayee(const Database& db, const Apcustmr& payee);

} // namespace talvs::payables
