#pragma once

#include "platform/store/database.h"

// What the screens of an employee's tax set-up work with.
namespace talvs::paycalc {

enum class TaxKind {
    Federal,
    State,
    StateOrIat, // with the auxiliary rows that begin "IAT"
    Local,
    Unemployment
};

/// The codes of that kind which the tax tables hold, each once and in order.
std::vector<std::string> taxCodes(const Database& db, TaxKind kind);

/// An exemption count as it is stored: two digits.
std::string exemptionText(std::string_view typed);

/// The employee's paid and billed hours of those pay codes in the weeks ending after `from`. A blank client means all.
Decimal hoursWorked(const Database& db, const std::string& employee, const std::string& client, Date from,
                    const std::set<std::string>& payCodes);

} // namespace talvs::paycalc
