#include "platform/forms/row_source.h"

namespace talvs {
namespace {

class TableRows : public RowSource {
public:
    TableRows(Database db, const TableInfo& table) : db_(std::move(db)), table_(table) {}

    const RecordType& type() const override { return table_.type(); }
    const TableInfo* table() const override { return &table_; }
    std::int64_t changeCount() const override { return db_.changeCount(table_); }

    std::int64_t count(const Term& filter) const override { return query({.filter = filter}).count(); }

    std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                            std::int64_t offset) const override
    {
        return query({.filter = filter, .order = order, .limit = limit, .offset = offset}).ids();
    }

    void each(const Term& filter, const Order& order, const ColumnRefs& needed, const Visitor& visit) const override
    {
        query({.filter = filter, .order = order, .only = needed}).eachRecord([&](const Record& row) {
            visit(row.rowId, row);
        });
    }

    void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const override
    {
        const Term wanted = keys.size() == 1 ? rowId() == keys.front() : rowId().in({keys.begin(), keys.end()});
        each(wanted && filter, {}, {}, visit);
    }

    Lock lock(RowId key) const override { return db_.lockRow(table_, key); }

    RowId insert(Record& row) override
    {
        db_.insertRecords(table_, {&row});
        return row.rowId;
    }

    void write(RowId, Record& row, const ColumnRefs& columns) override
    {
        db_.updateRecords(table_, {&row}, columns, Database::Recheck::No);
    }

    void remove(RowId, const Record& row) override { db_.removeRecords(table_, {&row}, Database::Recheck::No); }
    void together(const std::function<void()>& work) override { db_.transaction(work); }

private:
    AnyQuery query(Selection selection) const
    {
        selection.table = &table_;
        return {db_, std::move(selection)};
    }

    Database db_;
    const TableInfo& table_;
};

/// Keys count the rows as they were added, so a row copied from a table keeps that table's row id.
class MemoryRows : public RowSource {
public:
    MemoryRows(const RecordType& type, std::vector<AnyRecord> rows) : type_(type)
    {
        for (AnyRecord& row : rows)
            rows_.emplace_hint(rows_.end(), nextKey(), std::move(row));
    }

    const RecordType& type() const override { return type_; }
    std::int64_t count(const Term& filter) const override { return std::ssize(keys(filter, {}, {}, 0)); }

    std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                            std::int64_t offset) const override
    {
        std::vector<Sorted> sorted;
        for (const auto& [key, row] : rows_) {
            if (!passes(filter, row))
                continue;
            sorted.push_back({key, {}});
            for (const SortKey& by : order)
                sorted.back().values.push_back(by.term.evaluate(type_, row.record()));
        }
        // Without an order they are already in the order of their keys.
        if (!order.empty())
            std::ranges::sort(sorted, [&](const Sorted& a, const Sorted& b) { return comesFirst(order, a, b); });

        std::vector<RowId> result;
        const std::int64_t skipped = std::min<std::int64_t>(std::max<std::int64_t>(offset, 0), std::ssize(sorted));
        for (const Sorted& row :
             sorted | std::views::drop(skipped) | std::views::take(limit.value_or(std::ssize(sorted))))
            result.push_back(row.key);
        return result;
    }

    void each(const Term& filter, const Order& order, const ColumnRefs&, const Visitor& visit) const override
    {
        for (const RowId key : keys(filter, order, {}, 0))
            visit(key, rows_.at(key).record());
    }

    void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const override
    {
        for (const RowId key : keys) {
            const auto found = rows_.find(key);
            if (found != rows_.end() && passes(filter, found->second))
                visit(key, found->second.record());
        }
    }

    const Record* held(RowId key) const override
    {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second.record();
    }

    Lock lock(RowId) const override { return Lock(std::make_shared<bool>()); }

    RowId insert(Record& row) override { return rows_.emplace(nextKey(), AnyRecord(type_, row)).first->first; }

    void write(RowId key, Record& row, const ColumnRefs& columns) override
    {
        for (const ColumnRef& column : columns)
            type_[column].set(row, type_[column].get(row));
        rows_.at(key).assign(row);
    }

    void remove(RowId key, const Record&) override { rows_.erase(key); }

private:
    struct Sorted {
        RowId key;
        std::vector<Value> values;
    };

    /// Never the same twice, so that a replaced row is not taken for its replacement.
    static RowId nextKey()
    {
        static RowId last = 0;
        return ++last;
    }

    static bool comesFirst(const Order& order, const Sorted& a, const Sorted& b)
    {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (a.values[i] != b.values[i])
                return (a.values[i] < b.values[i]) != order[i].descending;
        }
        return !order.empty() && order.back().descending ? a.key > b.key : a.key < b.key;
    }

    bool passes(const Term& filter, const AnyRecord& row) const { return filter.evaluate(type_, row.record()).flag(); }

    const RecordType& type_;
    std::map<RowId, AnyRecord> rows_;
};

} // namespace

std::unique_ptr<RowSource> RowSource::ofTable(const Database& db, const TableInfo& table)
{
    return std::make_unique<TableRows>(db, table);
}

std::unique_ptr<RowSource> RowSource::inMemory(const RecordType& type, std::vector<AnyRecord> rows)
{
    return std::make_unique<MemoryRows>(type, std::move(rows));
}

} // namespace talvs
