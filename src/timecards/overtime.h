#pragma once

#include "platform/store/query.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

/// An employee's regular hours, of whatever week, that have not yet gone into the history.
struct RegularHours {
    std::string frequency; // how often the employee is paid
    Decimal onWorksheet;
    Decimal posted;

    Decimal total() const { return onWorksheet + posted; }
};

/// The hours, if they are more than the employee's pay period holds.
std::optional<RegularHours> excessHours(const Database& db, const std::string& employee);

/// The employee's regular and overtime lines in one of the two tables.
AnyQuery workedLines(const Database& db, const CardTable& cards, const std::string& employee);

} // namespace talvs::timecards
