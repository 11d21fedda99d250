#pragma once

#include "outside/tax_credit.h"

// The tax-credit service's one record: 164 characters, no separator, no line end.
namespace talvs::outside::taxcredit {

inline constexpr int recordLength = 164;

std::string payDataRecord(const TaxCreditValues& values, const std::string& rowName);

} // namespace talvs::outside::taxcredit
