#pragma once

#include "shell/screen.h"

namespace talvs::receivables {

/// Asks for an amount, has it confirmed, and adds it to the client's credit balance. Returns what was added.
Decimal adjustCredit(Screen& screen, const std::string& client);

/// Picks one of the transaction codes that meet the condition.
std::optional<std::string> getarcode(const Database& db, const Term& offered, const std::string& current);

/// Picks an invoice, and gives its client's number. Restricted clients are listed only for a user who may see them.
std::optional<std::string> locateinv(const Workstation& station);

} // namespace talvs::receivables
