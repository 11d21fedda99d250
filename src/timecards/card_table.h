#pragma once

#include "data/timecards.h"

namespace talvs::timecards {

enum class SortBy { ClientName, EmployeeName };

/// The worksheet or the posted lines, for code that serves both: the columns that the two name apart.
struct CardTable {
    const TableInfo& table;
    ColumnRef clientName;
    /// The rates that a clerk keys. The worksheet derives a line's own from them.
    ColumnRef keyedPay, keyedBill;
    ColumnRef validEmployee, validClient, validSkill, validCode, validRecord;

    Order order(SortBy sort) const;
};

const CardTable& worksheetCards();
const CardTable& postedCards();

} // namespace talvs::timecards
