#pragma once

#include "platform/store/database.h"

namespace talvs {

/// A column's new value in an update of many rows: {&Postempt::arprocess, true}.
struct Assignment {
    ColumnRef column;
    Term value;
};

/// A named column of a result that is not a table's own row.
struct Output {
    enum class Total { None, Sum, Min, Max, Count };

    std::string name;
    Term term;
    Total total = Total::None;
};

struct Join {
    const TableInfo* table;
    Term on;
    bool keepUnmatched; // the joined table's columns are then blank
};

/// What a query asks for, as plain data.
struct Selection {
    const TableInfo* table = nullptr;
    std::vector<Join> joins;
    Term filter;
    Order order;
    ColumnRefs only; // none means all
    std::optional<std::int64_t> limit;
    std::int64_t offset = 0;
};

/// A query on a table of any type. Rows come in the order asked for, ties (and no order) by row id.
/// Nothing is read until a result is asked for, and no read stays open afterwards.
class AnyQuery {
public:
    AnyQuery(Database db, Selection selection) : db_(std::move(db)), selection_(std::move(selection)) {}

    std::int64_t count() const;
    bool exists() const;
    /// Exact; 0 over no rows.
    Decimal sum(const Term& term) const;
    /// The term's blank value over no rows.
    Value largest(const Term& term) const;
    Value smallest(const Term& term) const;
    /// In ascending order.
    std::vector<Value> distinct(const Term& term) const;
    std::vector<RowId> ids() const;
    std::vector<AnyRecord> records() const;
    /// Streams the rows through one reused record. `visit` must not use the database.
    void eachRecord(const std::function<void(const Record&)>& visit) const;
    /// Rows of named outputs, which may come from joined tables. With any total among them, the rows are grouped
    /// and ordered by the other outputs.
    std::vector<AnyRecord> select(const std::vector<Output>& outputs) const;
    /// Streams the rows of outputs without totals, in order, through one reused record whose columns are the
    /// outputs in turn. `visit` must not use the database.
    void eachSelected(const std::vector<Output>& outputs, const std::function<void(const AnyRecord&)>& visit) const;

    /// The condition that `outer` is among this query's values of `inner`.
    Term holds(const Term& inner, const Term& outer) const;

    // Each writes every matching row in one statement and says how many. Throws InUse when one is locked elsewhere.
    std::int64_t update(const std::vector<Assignment>& assignments) const;
    std::int64_t remove() const;
    /// Appends the rows to another table in order, column by column name, without reading them.
    std::int64_t copyTo(const TableInfo& target, const std::vector<Assignment>& overrides = {}) const;

    const Selection& selection() const { return selection_; }

protected:
    Database db_;
    Selection selection_;
};

/// db.from(postempt).where(&Postempt::emp_number, number).where(!col(&Postempt::prprocess)).all()
template <class R>
class Query : public AnyQuery {
public:
    using AnyQuery::AnyQuery;

    /// Conditions add up.
    Query where(const Term& condition) const
    {
        Query next = *this;
        next.selection_.filter = selection_.filter && condition;
        return next;
    }
    template <class T, class Owner>
    Query where(T Owner::*member, const std::type_identity_t<T>& value) const
    {
        return where(col(member) == Term(value));
    }
    Query orderBy(Order order) const
    {
        Query next = *this;
        next.selection_.order = std::move(order);
        return next;
    }
    /// Reads just these columns and leaves the others blank. Update such a row only by naming its columns.
    Query only(ColumnRefs columns) const
    {
        Query next = *this;
        next.selection_.only = std::move(columns);
        return next;
    }
    Query limit(std::int64_t rows) const
    {
        Query next = *this;
        next.selection_.limit = rows;
        return next;
    }
    /// Lets conditions, orders and outputs use the columns of a table of another record type.
    Query join(const TableInfo& table, const Term& on, bool keepUnmatched = false) const
    {
        Query next = *this;
        next.selection_.joins.push_back({&table, on, keepUnmatched});
        return next;
    }

    /// Streams the rows. `visit` must not use the database.
    void each(const std::function<void(const R&)>& visit) const
    {
        eachRecord([&](const Record& record) { visit(static_cast<const R&>(record)); });
    }
    std::vector<R> all() const
    {
        std::vector<R> rows;
        each([&](const R& row) { rows.push_back(row); });
        return rows;
    }
    std::optional<R> first() const
    {
        std::optional<R> found;
        limit(1).each([&](const R& row) { found = row; });
        return found;
    }
    /// The first row of each key: a batch's look-up table.
    template <class Key, class Owner>
    std::map<Key, R, std::less<>> byKey(Key Owner::*key) const
    {
        std::map<Key, R, std::less<>> rows;
        each([&](const R& row) { rows.try_emplace(row.*key, row); });
        return rows;
    }
    /// All the rows of each key, in order.
    template <class Key, class Owner>
    std::map<Key, std::vector<R>, std::less<>> groupedBy(Key Owner::*key) const
    {
        std::map<Key, std::vector<R>, std::less<>> rows;
        each([&](const R& row) { rows[row.*key].push_back(row); });
        return rows;
    }
    template <class T, class Owner>
    T max(T Owner::*member) const
    {
        return largest(member).template as<T>();
    }
};

template <class R>
Query<R> Database::from(const Table<R>& table) const
{
    return {*this, Selection{.table = &table}};
}

template <class R, class T, class Owner>
std::optional<R> Database::find(const Table<R>& table, T Owner::*key, const std::type_identity_t<T>& value) const
{
    return from(table).where(key, value).first();
}

template <class R>
std::optional<R> Database::reread(const Table<R>& table, RowId id) const
{
    return from(table).where(rowId() == id).first();
}

} // namespace talvs
