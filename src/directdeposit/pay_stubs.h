#pragma once

#include "platform/store/database.h"

namespace talvs::directdeposit {

/// The pay-stub export: a line of column names, and a line for each open check with its year-to-date amounts.
/// Throws Refusal when there is no check.
std::string payStubFile(const Database& db);

} // namespace talvs::directdeposit
