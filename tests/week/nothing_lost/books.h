#pragma once

#include "platform/store/database.h"

namespace talvs::nothing_lost {

/// Time, checks, deductions, bank, payables and receivables are kept apart, and must tell the same story, line by line
/// and number by number. For an agency that has paid, appended and billed all its posted time.
void expectBooksAgree(const Database& db);

} // namespace talvs::nothing_lost
