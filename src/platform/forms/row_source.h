#pragma once

#include "platform/store/query.h"

namespace talvs {

/// Where a cursor's rows are kept: a table, or memory. Rows are told apart by keys, which are never 0.
class RowSource {
public:
    using Visitor = std::function<void(RowId key, const Record& row)>;

    static std::unique_ptr<RowSource> ofTable(const Database& db, const TableInfo& table);
    static std::unique_ptr<RowSource> inMemory(const RecordType& type, std::vector<AnyRecord> rows);
    virtual ~RowSource() = default;

    virtual const RecordType& type() const = 0;
    virtual const TableInfo* table() const { return nullptr; }
    /// Changes when anyone else has written.
    virtual std::int64_t changeCount() const { return 0; }

    virtual std::int64_t count(const Term& filter) const = 0;
    /// Skips the first `offset` keys in the order.
    virtual std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                                    std::int64_t offset = 0) const = 0;
    /// `needed` names the columns that the visitor reads; none means all.
    virtual void each(const Term& filter, const Order& order, const ColumnRefs& needed, const Visitor& visit) const = 0;
    /// The row itself when it is kept in memory, which spares a copy; null otherwise, or when there is no such row.
    virtual const Record* held(RowId) const { return nullptr; }
    /// Those of the rows that still exist and pass the filter, in no particular order.
    virtual void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const = 0;

    virtual Lock lock(RowId key) const = 0;
    virtual RowId insert(Record& row) = 0;
    virtual void write(RowId key, Record& row, const ColumnRefs& columns) = 0;
    virtual void remove(RowId key, const Record& row) = 0;
    /// Runs reads and writes as one whole.
    virtual void together(const std::function<void()>& work) { work(); }
};

} // namespace talvs
