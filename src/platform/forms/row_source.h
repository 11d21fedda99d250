#pragma once

#include "platform/store/query.h"

namespace talvs {

/// The rows of a list too long to read before it shows, such as every employee, which the store gives a page at a
/// time in the list's one order. Positions count from 0.
class PagedRows {
public:
    using Visitor = std::function<void(const Record& row)>;

    virtual ~PagedRows() = default;
    virtual const RecordType& type() const = 0;
    /// Asked once, when the list opens: what the scroll bar spans.
    virtual std::int64_t count() const = 0;
    /// Up to `limit` rows from that position on, in order.
    virtual void read(std::int64_t from, std::int64_t limit, const Visitor& visit) const = 0;
    /// The position of the first row that meets the condition, taken in the order `by`, or in the list's own when
    /// that is empty; -1 when no row does. Nothing when the store cannot tell, and the rows are then searched as read.
    virtual std::optional<std::int64_t> locate(const Term& condition, const Order& by) const = 0;
    /// Whether any row meets the condition, for a store that can tell without an order; nothing leaves it to
    /// locate() in the list's own.
    virtual std::optional<bool> holdsAny(const Term&) const { return std::nullopt; }
};

/// The same term over other columns, for a PagedRows that asks the store: each column is replaced by what `column`
/// gives for it, and nothing comes back when that is nothing for any.
std::optional<Term> withColumns(const Term& term, const std::function<std::optional<Term>(const ColumnRef&)>& column);

/// Where a cursor's rows are kept: a table, memory, or a long list read a page at a time. Rows are told apart by keys,
/// which are never 0.
class RowSource {
public:
    using Visitor = std::function<void(RowId key, const Record& row)>;

    static std::unique_ptr<RowSource> ofTable(const Database& db, const TableInfo& table);
    static std::unique_ptr<RowSource> inMemory(const RecordType& type, std::vector<AnyRecord> rows);
    /// Keys are positions, from 1. A row is read with its page when it is first asked for, and kept; a change to it
    /// stays in memory, and rows are neither added nor deleted.
    static std::unique_ptr<RowSource> paged(std::unique_ptr<PagedRows> rows);
    virtual ~RowSource() = default;

    virtual const RecordType& type() const = 0;
    virtual const TableInfo* table() const { return nullptr; }
    /// Whether a search is better asked of the store than made through the rows.
    virtual bool isStored() const { return table() != nullptr; }
    /// Changes when anyone else has written.
    virtual std::int64_t changeCount() const { return 0; }

    virtual std::int64_t count(const Term& filter) const = 0;
    virtual bool holdsAny(const Term& filter) const { return !keys(filter, {}, 1).empty(); }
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
