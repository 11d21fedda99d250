#pragma once

#include "platform/store/table.h"

namespace talvs {

/// Every table of an agency's data directory.
const Schema& agencySchema();

/// The tables of the schema as they are put in order: first those that several areas share, which src/data declares,
/// and then those that one area alone uses. Such an area declares them in `src/<area>/tables.h` and places them in its
/// `placeTables(SchemaTables&)` (`src/<area>/tables.cpp`), beside one of the shared tables; the areas place theirs in
/// the order of TALVS_AREAS. The order is that in which a directory's tables are made, upgraded, packed and kept.
class SchemaTables {
public:
    explicit SchemaTables(std::vector<const TableInfo*> tables) : tables_(std::move(tables)) {}

    /// Puts `tables`, in their order, right after `anchor`: ahead of any that were placed after it before.
    void after(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables);
    /// Puts `tables`, in their order, right before `anchor`.
    void before(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables);

    std::vector<const TableInfo*> take() && { return std::move(tables_); }

private:
    std::vector<const TableInfo*>::iterator place(const TableInfo& anchor);

    std::vector<const TableInfo*> tables_;
};

} // namespace talvs
