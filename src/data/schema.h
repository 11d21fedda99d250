#pragma once

#include "platform/store/table.h"

#include <vector>

namespace talvs {

/// Every table of an agency's data directory.
const Schema& agencySchema();

/// A table that holds rows of one employee, and the column that holds the employee number.
struct EmployeeKeyed {
    const TableInfo* table;
    const char* column;
};

/// Every table of the schema whose rows carry an employee number: the employee master first, then the tables in
/// the order in which a change of number rewrites them, then the further tables that also hold the number. A change
/// of number rewrites all of them, so that no row is left under the old one.
const std::vector<EmployeeKeyed>& employeeKeyedTables();

/// The tables of the schema as they are put in order: first those that several areas share, which src/data declares,
/// and then those that one area alone uses. Such an area declares them in `src/<area>/tables.h` and places them in its
/// `placeTables(SchemaTables&)` (`src/<area>/tables.cpp`), beside one of the shared tables; the areas place theirs in
/// the order of TALVS_AREAS. The order is that in which a directory's tables are made, upgraded, packed and kept.
///
/// The list of employeeKeyedTables() is put together the same way: src/data lists the shared tables that carry the
/// number, and an area lists its own beside one of them.
class SchemaTables {
public:
    SchemaTables(std::vector<const TableInfo*> tables, std::vector<EmployeeKeyed> employeeKeyed)
        : tables_(std::move(tables)), employeeKeyed_(std::move(employeeKeyed))
    {
    }

    /// Puts `tables`, in their order, right after `anchor`: ahead of any that were placed after it before.
    void after(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables);
    /// Puts `tables`, in their order, right before `anchor`.
    void before(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables);
    /// Puts `tables`, in their order, after all that stand so far.
    void atEnd(std::initializer_list<const TableInfo*> tables);

    /// Lists `tables` among those that carry an employee number, right after the listed `anchor`.
    void employeeKeyedAfter(const TableInfo& anchor, std::initializer_list<EmployeeKeyed> tables);
    /// Lists `tables` among those that carry an employee number, right before the listed `anchor`.
    void employeeKeyedBefore(const TableInfo& anchor, std::initializer_list<EmployeeKeyed> tables);

    const std::vector<const TableInfo*>& tables() const { return tables_; }
    const std::vector<EmployeeKeyed>& employeeKeyed() const { return employeeKeyed_; }

private:
    std::vector<const TableInfo*>::iterator place(const TableInfo& anchor);
    std::vector<EmployeeKeyed>::iterator placeKeyed(const TableInfo& anchor);

    std::vector<const TableInfo*> tables_;
    std::vector<EmployeeKeyed> employeeKeyed_;
};

} // namespace talvs
