#pragma once

#include "platform/forms/cursor.h"
#include "platform/forms/row_source.h"

namespace talvs {

/// A cursor's rows in their order, read no further than they are asked for: a table's neighbours come from its index,
/// the first screenful from a short query, and only a deeper position reads all the keys.
class RowList {
public:
    enum class Direction { Forward, Backward };

    std::unique_ptr<RowSource> source;
    Term restriction;
    Order order;
    UserView view;
    RowId admitted = 0; // the row being edited, which the user's filter must not take away

    /// Forgets what has been read.
    void reset();

    int count();
    /// -1 when the row is not in the list.
    int positionOf(RowId key);
    /// 0 when there is no such position.
    RowId keyAt(int position);
    const Record& at(int position);
    const std::vector<RowId>& keys();

    /// Each gives 0 when there is no such row.
    RowId firstKey(Direction direction);
    RowId neighbour(RowId key, const Record& row, Direction direction);
    RowId firstMatch(const Term& condition, const Order& by);
    bool holdsAny(const Term& condition);

    /// Whether the restriction and the user's view let the row through.
    bool holds(RowId key);
    /// Whether the order is known only from the whole list of keys.
    bool isListed() const { return !source->table() || view.filter || view.order; }

private:
    static constexpr int pageSize = 128;

    /// Whether every key is read at once: a list in memory or in the user's view, or one that a page holds whole.
    bool isWhole();
    /// The keys of one page of a table's list, each page read on its own.
    const std::vector<RowId>& page(int index);
    /// The row, when it is still in the list.
    std::optional<AnyRecord> rowOf(RowId key) const;
    std::vector<RowId> keysInUserView() const;

    std::optional<std::vector<RowId>> keys_;
    bool complete_ = false;
    std::map<int, std::vector<RowId>> pages_;
    std::optional<int> count_;
    std::map<RowId, AnyRecord> rows_;
};

} // namespace talvs
