#pragma once

#include "data/checks.h"
#include "data/deductions.h"

// What the last Append of a pay run left behind for the clerk to look back on. The next one replaces it.
namespace talvs {

/// The run's checks and deduction rows as they stood when they were appended.
extern const Table<Check> prsnap2;
extern const Table<Deduback> dedu2;

} // namespace talvs
