/*
 * Puts rows from a database table, from memory and from a long paged list behind one interface.
 * Requests on a table become queries and writes on the database, while the other two filter and
 * sort here through keysInOrder. The paged list first tries cheaper ways: plain arithmetic when
 * there is neither filter nor order, then the store's own search. Its writes stay in memory and
 * note the columns they touch, and a search naming such a column is no longer put to the store.
 */
#include "platform/forms/row_source.h"

#include "platform/store/term_node.h"
#include "platform/store/term_tools.h"

namespace talvs {
namespace {

/// The keys of the rows that meet the filter, in the order and then by key, as a query would give them. `rows`
/// visits every row in the order of its keys.
std::vector<RowId> keysInOrder(const RecordType& type, const std::function<void(const RowSource::Visitor&)>& rows,
                               const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                               std::int64_t offset)
{
    // Sort values are worked out once for each row, during the visit, so the sort neither
    // evaluates a term again nor needs the record afterwards.
    struct Sorted {
        RowId key;
        std::vector<Value> values;
    };
    std::vector<Sorted> sorted;
    rows([&](RowId key, const Record& row) {
        if (!meets(filter, type, row))
            return;
        sorted.push_back({key, {}});
        for (const SortKey& by : order)
            sorted.back().values.push_back(by.term.evaluate(type, row));
    });
    // Without an order they are already in the order of their keys.
    const auto comesFirst = [&](const Sorted& a, const Sorted& b) {
        // The first term on which two rows differ decides, and `descending` turns the result
        // round: for 3 and 5, ascending puts 3 first and descending 5.
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (a.values[i] != b.values[i])
                return (a.values[i] < b.values[i]) != order[i].descending;
        }
        // Rows equal on every term go by key, in the direction of the last term: if that is
        // descending, key 9 comes before key 4. comesFirst must not be used with an empty order,
        // which has no back().
        return order.back().descending ? a.key > b.key : a.key < b.key;
    };
    if (!order.empty())
        std::ranges::sort(sorted, comesFirst);

    std::vector<RowId> result;
    // An offset below 0 counts as 0, and one past the end leaves nothing. For sorted keys 5, 3, 8,
    // an offset of 1 and a limit of 1 give 3.
    const std::int64_t skipped = std::min<std::int64_t>(std::max<std::int64_t>(offset, 0), std::ssize(sorted));
    for (const Sorted& row : sorted | std::views::drop(skipped) | std::views::take(limit.value_or(std::ssize(sorted))))
        result.push_back(row.key);
    return result;
}

// Holds no rows: each count, search or read asks the database again. The table is kept by
// reference and must outlive this object.
class TableRows : public RowSource {
public:
    TableRows(Database db, const TableInfo& table) : db_(std::move(db)), table_(table) {}

    const RecordType& type() const override { return table_.type(); }
    const TableInfo* table() const override { return &table_; }
    std::int64_t changeCount() const override { return db_.changeCount(table_); }

    std::int64_t count(const Term& filter) const override { return query({.filter = filter}).count(); }
    bool holdsAny(const Term& filter) const override { return query({.filter = filter}).exists(); }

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
        // The filter is asked along with the keys, so the query itself drops rows that no longer
        // pass. The empty column list given to each() means all columns.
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
        // Keys rise, so each row belongs at the end of the map, which the hint tells it. Walking
        // the map then gives the rows in key order, as keysInOrder requires.
        for (AnyRecord& row : rows)
            rows_.emplace_hint(rows_.end(), nextKey(), std::move(row));
    }

    const RecordType& type() const override { return type_; }
    std::int64_t count(const Term& filter) const override { return std::ssize(keys(filter, {}, {}, 0)); }

    std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                            std::int64_t offset) const override
    {
        return keysInOrder(
            type_,
            [&](const RowSource::Visitor& visit) {
                for (const auto& [key, row] : rows_)
                    visit(key, row.record());
            },
            filter, order, limit, offset);
    }

    void each(const Term& filter, const Order& order, const ColumnRefs&, const Visitor& visit) const override
    {
        // The keys are gathered before the first visit, so the visitor may add rows. It must not
        // remove one still to come, as at() throws for a missing key.
        for (const RowId key : keys(filter, order, {}, 0))
            visit(key, rows_.at(key).record());
    }

    void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const override
    {
        for (const RowId key : keys) {
            const auto found = rows_.find(key);
            if (found != rows_.end() && meets(filter, type_, found->second.record()))
                visit(key, found->second.record());
        }
    }

    const Record* held(RowId key) const override
    {
        // The pointer leads into a map, whose nodes do not move, so adding or removing other rows
        // leaves it valid.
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
    /// Never the same twice, so that a replaced row is not taken for its replacement.
    static RowId nextKey()
    {
        // The counter is shared by all sources in memory and rises before it is returned, so the
        // first key is 1 and 0 stays free to mean no row.
        static RowId last = 0;
        return ++last;
    }

    const RecordType& type_;
    std::map<RowId, AnyRecord> rows_;
};

/// Whether a condition names one of those columns.
bool names(const Term& term, const RecordType& type, const std::set<std::string>& columns)
{
    // The search goes down through the operands, so a column counts however deep it stands: with
    // `status` changed, `kind = 2 and status = 1` names it.
    const Term::Node& node = term.node();
    if (node.operation == store::Operation::Column)
        return columns.contains(type[*node.column].name);
    return std::ranges::any_of(node.operands, [&](const Term& operand) { return names(operand, type, columns); });
}

bool isEveryRow(const Term& filter)
{
    return filter.node().operation == store::Operation::All && filter.node().operands.empty();
}

/// A long list's rows, read a page at a time and kept once read, so that a change made to one stays.
class PagedSource : public RowSource {
public:
    explicit PagedSource(std::unique_ptr<PagedRows> rows) : rows_(std::move(rows)) {}

    const RecordType& type() const override { return rows_->type(); }
    bool isStored() const override { return true; }

    std::int64_t count(const Term& filter) const override
    {
        return isEveryRow(filter) ? total() : std::ssize(keys(filter, {}, {}, 0));
    }

    bool holdsAny(const Term& filter) const override
    {
        // The store is asked only while the filter names no changed column. When it cannot tell,
        // the base class asks keys() for one match, which may still come from locate().
        if (!names(filter, type(), changed_))
            if (const std::optional<bool> held = rows_->holdsAny(filter))
                return *held;
        return RowSource::holdsAny(filter);
    }

    std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                            std::int64_t offset) const override
    {
        if (isEveryRow(filter) && order.empty()) {
            // Keys are positions plus 1, so no row need be read. With 10 rows, an offset of 2 and
            // a limit of 3, `from` is 2 and `to` is 5, giving keys 3, 4 and 5.
            const std::int64_t from = std::clamp<std::int64_t>(offset, 0, total());
            const std::int64_t to = limit ? std::min(total(), from + std::max<std::int64_t>(*limit, 0)) : total();
            std::vector<RowId> keys(static_cast<std::size_t>(to - from));
            std::iota(keys.begin(), keys.end(), from + 1);
            return keys;
        }
        // The first match is the store's to find, unless the rows have changed where it looks.
        const bool changedWhereSought =
            names(filter, type(), changed_) ||
            std::ranges::any_of(order, [&](const SortKey& key) { return names(key.term, type(), changed_); });
        if (limit == 1 && offset == 0 && !changedWhereSought) {
            // Position 0 becomes key 1. A position of -1, or one past the count taken earlier,
            // gives an empty list, since no page has a place for such a key.
            if (const std::optional<std::int64_t> position = rows_->locate(filter, order))
                return *position >= 0 && *position < total() ? std::vector<RowId>{*position + 1} : std::vector<RowId>{};
        }
        // A user's own filter or order, or a search that the store cannot answer, goes through every row.
        return keysInOrder(
            type(),
            [&](const Visitor& visit) {
                for (RowId key = 1; key <= total(); ++key)
                    visit(key, row(key));
            },
            filter, order, limit, offset);
    }

    void each(const Term& filter, const Order& order, const ColumnRefs&, const Visitor& visit) const override
    {
        for (const RowId key : keys(filter, order, {}, 0))
            visit(key, row(key));
    }

    // read() and write() rely on this check of the key's range before they use a row. The pointer
    // stays good for the life of the source, since stored pages are neither dropped nor resized.
    const Record* held(RowId key) const override { return key >= 1 && key <= total() ? &row(key) : nullptr; }

    void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const override
    {
        for (const RowId key : keys) {
            if (const Record* found = held(key); found && meets(filter, type(), *found))
                visit(key, *found);
        }
    }

    Lock lock(RowId) const override { return Lock(std::make_shared<bool>()); }

    RowId insert(Record&) override { throw Error("Rows cannot be added to a list that is read a page at a time"); }
    void remove(RowId, const Record&) override
    {
        throw Error("Rows cannot be deleted from a list that is read a page at a time");
    }

    void write(RowId key, Record& row, const ColumnRefs& columns) override
    {
        if (!held(key))
            return;
        // Names are noted for the whole list, not for the row: once one row's `status` is written,
        // every filter on `status` is tested against the rows in memory.
        for (const ColumnRef& column : columns)
            changed_.insert(type()[column].name);
        pageOf(key)[static_cast<std::size_t>((key - 1) % pageSize)].assign(row);
    }

private:
    static constexpr std::int64_t pageSize = 128;

    std::int64_t total() const
    {
        // Asked for once and kept, because keys and page sizes are worked out from it and would
        // disagree if it moved. A negative count is taken as 0.
        if (!total_)
            total_ = std::max<std::int64_t>(rows_->count(), 0);
        return *total_;
    }

    /// Rows that the store no longer gives, since the count was taken, show blank.
    std::vector<AnyRecord>& pageOf(RowId key) const
    {
        // Key 128 is the last row of page 0 and key 129 the first of page 1. The key must lie
        // between 1 and total().
        const std::int64_t index = (key - 1) / pageSize;
        auto found = pages_.find(index);
        if (found == pages_.end()) {
            std::vector<AnyRecord> page;
            // The last page may be short: of 300 rows, page 2 starts at position 256 and holds 44.
            const std::int64_t size = std::min(pageSize, total() - index * pageSize);
            page.reserve(static_cast<std::size_t>(size));
            // Surplus rows are ignored and missing ones filled in below, so the page has exactly
            // `size` entries and callers can index it without a check.
            rows_->read(index * pageSize, size, [&](const Record& read) {
                if (std::ssize(page) < size)
                    page.emplace_back(type(), read);
            });
            while (std::ssize(page) < size)
                page.emplace_back(type());
            // Stored only once it is full, so a read that throws leaves no partial page behind and
            // the next call reads again.
            found = pages_.emplace(index, std::move(page)).first;
        }
        return found->second;
    }

    const Record& row(RowId key) const { return pageOf(key)[static_cast<std::size_t>((key - 1) % pageSize)].record(); }

    std::unique_ptr<PagedRows> rows_;
    mutable std::optional<std::int64_t> total_;
    mutable std::map<std::int64_t, std::vector<AnyRecord>> pages_;
    std::set<std::string> changed_; // the names of the columns changed in memory, which the store does not know
};

} // namespace

std::optional<Term> withColumns(const Term& term, const std::function<std::optional<Term>(const ColumnRef&)>& column)
{
    const Term::Node& node = term.node();
    if (node.operation == store::Operation::Column)
        return column(*node.column);
    // A subquery, however deep it sits, makes the whole term give nothing.
    if (node.operation == store::Operation::InQuery)
        return std::nullopt;
    // The work is done on a copy, so the term passed in stays as it was. If only `a` has a
    // replacement in `a = 1 and b = 2`, nothing comes back, rather than half a condition.
    Term::Node changed = node;
    for (Term& operand : changed.operands) {
        std::optional<Term> replaced = withColumns(operand, column);
        if (!replaced)
            return std::nullopt;
        operand = std::move(*replaced);
    }
    return Term(std::make_shared<const Term::Node>(std::move(changed)));
}

std::unique_ptr<RowSource> RowSource::ofTable(const Database& db, const TableInfo& table)
{
    return std::make_unique<TableRows>(db, table);
}

std::unique_ptr<RowSource> RowSource::inMemory(const RecordType& type, std::vector<AnyRecord> rows)
{
    return std::make_unique<MemoryRows>(type, std::move(rows));
}

std::unique_ptr<RowSource> RowSource::paged(std::unique_ptr<PagedRows> rows)
{
    // Nothing is counted or read yet; that waits until the list is first asked for rows.
    return std::make_unique<PagedSource>(std::move(rows));
}

} // namespace talvs
