/*
 * Lets a cursor work on a query result held in memory. ResultRows answers the cursor by scanning
 * the rows and evaluating filter and sort terms on each record, and passes inserts, edits and
 * removals on to the ResultFile. ResultCursor owns such a source and carries the user's filter,
 * order and unique setting to and from the result, which both hold by reference.
 */
#include "documents/forms/result_rows.h"

#include "platform/core/text.h"
#include "platform/forms/row_source.h"

#include <algorithm>

namespace talvs::documents {
namespace {

/// The rows of a result, kept in memory and written through to its file. Row keys are the file's row ids.
class ResultRows : public RowSource {
public:
    explicit ResultRows(ResultFile& result) : result_(result) {}

    const RecordType& type() const override { return result_.type(); }

    std::int64_t count(const Term& filter) const override
    {
        return std::ranges::count_if(result_.rows(), [&](const AnyRecord& row) { return passes(filter, row); });
    }

    std::vector<RowId> keys(const Term& filter, const Order& order, std::optional<std::int64_t> limit,
                            std::int64_t offset) const override
    {
        std::vector<RowId> keys;
        for (const AnyRecord* row : sorted(filter, order))
            keys.push_back(row->record().rowId);
        // A negative offset counts as 0 and one past the end is cut to the size, so offset 7 over
        // 5 keys skips 5 and leaves an empty list.
        const auto skip =
            std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(offset, 0)), keys.size());
        keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(skip));
        // With 5 keys, offset 2 and limit 2, the third and fourth keys remain. No limit returns
        // everything after the offset.
        if (limit && static_cast<std::size_t>(*limit) < keys.size())
            keys.resize(static_cast<std::size_t>(*limit));
        return keys;
    }

    // The wanted columns are ignored, since the whole record is in memory already.
    void each(const Term& filter, const Order& order, const ColumnRefs&, const Visitor& visit) const override
    {
        for (const AnyRecord* row : sorted(filter, order))
            visit(row->record().rowId, row->record());
    }

    const Record* held(RowId key) const override
    {
        const AnyRecord* row = result_.find(key);
        return row ? &row->record() : nullptr;
    }

    void read(std::span<const RowId> keys, const Term& filter, const Visitor& visit) const override
    {
        // Rows come in the order of the given keys; a key that is gone or no longer passes the
        // filter is skipped silently.
        for (const RowId key : keys) {
            const AnyRecord* row = result_.find(key);
            if (row && passes(filter, *row))
                visit(key, row->record());
        }
    }

    // Locking always succeeds: each call hands out a new token and notes nothing about the row.
    Lock lock(RowId) const override { return Lock(std::make_shared<bool>()); }

    RowId insert(Record& row) override
    {
        row.rowId = result_.append(row);
        return row.rowId;
    }

    void write(RowId key, Record& row, const ColumnRefs& columns) override
    {
        // The result's write gets no separate key, so the record itself has to carry it.
        row.rowId = key;
        result_.write({&row}, columns);
    }

    void remove(RowId key, const Record&) override { result_.remove(key); }

private:
    bool passes(const Term& filter, const AnyRecord& row) const
    {
        return filter.evaluate(result_.type(), row.record()).flag();
    }

    std::vector<const AnyRecord*> sorted(const Term& filter, const Order& order) const
    {
        // Sort values are worked out once per row here, not again in each comparison.
        struct Keyed {
            const AnyRecord* row;
            std::vector<Value> values;
        };
        std::vector<Keyed> rows;
        for (const AnyRecord& row : result_.rows()) {
            if (!passes(filter, row))
                continue;
            Keyed keyed{&row, {}};
            for (const SortKey& key : order)
                keyed.values.push_back(key.term.evaluate(result_.type(), row.record()));
            rows.push_back(std::move(keyed));
        }
        std::ranges::stable_sort(rows, [&](const Keyed& a, const Keyed& b) {
            // The first key that differs decides. For 3 against 5 the less-than is true, so
            // ascending puts 3 first, and descending turns the answer round and puts 5 first.
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (a.values[i] != b.values[i])
                    return (a.values[i] < b.values[i]) != order[i].descending;
            }
            // Ties fall back on the row id, which makes the order repeatable from one page to the
            // next. The id follows the last key's direction: equal rows 4 and 9 come as 9, 4 when
            // it is descending, otherwise as 4, 9.
            return !order.empty() && order.back().descending ? a.row->record().rowId > b.row->record().rowId
                                                             : a.row->record().rowId < b.row->record().rowId;
        });
        std::vector<const AnyRecord*> ordered;
        for (const Keyed& keyed : rows)
            ordered.push_back(keyed.row);
        return ordered;
    }

    ResultFile& result_;
};

std::optional<Expression> expressionOf(const std::string& text)
{
    return isBlank(text) ? std::nullopt : std::optional(Expression(text));
}

} // namespace

ResultCursor::ResultCursor(Form& form, ResultFile& result)
    : AnyCursor(form, std::make_unique<ResultRows>(result)), result_(result)
{
}

void ResultCursor::takeView()
{
    // Both expressions are built before the call, so a text refused in parsing leaves the cursor's
    // view unchanged.
    setUserView({expressionOf(result_.filter), expressionOf(result_.order), result_.unique});
}

void ResultCursor::keepView()
{
    const UserView& view = userView();
    // An empty string stands for no filter, and expressionOf reads it back as none.
    result_.filter = view.filter ? view.filter->source() : "";
    result_.order = view.order ? view.order->source() : "";
    result_.unique = view.unique;
}

} // namespace talvs::documents
