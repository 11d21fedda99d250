#pragma once

#include "data/pay_cycle.h"
#include "platform/core/progress.h"
#include "platform/store/database.h"

namespace talvs::timecards {

/// Temporary employees and the agency's own staff are generated apart.
enum class Payroll { Temporary, Staff };

struct Generation {
    Payroll payroll = Payroll::Temporary;
    PayDates dates;
    Date today;
};

/// Generate Time Sheet: saves the cycle's dates and replaces the whole worksheet with the lines of the assignments
/// that are due a timecard, in one transaction. Returns how many lines there are.
std::size_t getcards(const Database& db, const Generation& run, Progress& progress);

} // namespace talvs::timecards
