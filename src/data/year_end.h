#pragma once

#include "platform/store/table.h"

namespace talvs {

/// A person whom a new-year purge removed, in the order of removal (`weredele`).
struct Weredele : Record {
    RECORD(Weredele);
    COLUMN(emp_number, Text<9>);  // the employee
    COLUMN(emp_name, Text<26>);   // "LAST, FIRST M."
    COLUMN(emp_socsec, Text<11>); // 999-99-9999
};
/// The people of the last new-year purge, replaced by each one.
extern const Table<Weredele> lastdele;

} // namespace talvs
