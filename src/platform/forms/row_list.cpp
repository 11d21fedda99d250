#include "platform/forms/row_list.h"

#include "platform/forms/record_scope.h"
#include "platform/store/term_tools.h"

namespace talvs {
namespace {

Order directed(Order order, RowList::Direction direction)
{
    if (order.empty())
        order.push_back(rowId());
    if (direction == RowList::Direction::Backward) {
        for (SortKey& key : order)
            key.descending = !key.descending;
    }
    return order;
}

RowId firstOf(const std::vector<RowId>& keys)
{
    return keys.empty() ? 0 : keys.front();
}

} // namespace

void RowList::reset()
{
    keys_.reset();
    complete_ = false;
    count_.reset();
    rows_.clear();
}

const std::vector<RowId>& RowList::keys()
{
    if (!complete_) {
        keys_ = view.filter || view.order ? keysInUserView() : source->keys(restriction, order, {});
        complete_ = true;
    }
    return *keys_;
}

const std::vector<RowId>& RowList::keysUpTo(int position)
{
    if (isListed() || position >= pageSize)
        return keys();
    if (!keys_) {
        keys_ = source->keys(restriction, order, pageSize);
        complete_ = std::ssize(*keys_) < pageSize;
    }
    return *keys_;
}

std::vector<RowId> RowList::keysInUserView() const
{
    ColumnRefs needed;
    for (const auto& expression : {view.filter, view.order}) {
        for (const std::string& name : expression ? expression->variables() : std::vector<std::string>{}) {
            if (source->type().find(name))
                needed.push_back(name);
        }
    }

    using Sorted = std::pair<Value, RowId>;
    std::vector<Sorted> rows;
    source->each(restriction, order, needed, [&](RowId key, const Record& row) {
        const RecordScope scope(source->type(), row);
        if (view.filter && key != admitted && !view.filter->evaluate(scope).flag())
            return;
        rows.emplace_back(view.order ? view.order->evaluate(scope) : Value(), key);
    });
    if (view.order) {
        std::ranges::sort(rows);
        if (view.unique)
            rows.erase(std::ranges::unique(rows, {}, &Sorted::first).begin(), rows.end());
    }

    std::vector<RowId> result;
    for (const Sorted& row : rows)
        result.push_back(row.second);
    return result;
}

int RowList::count()
{
    // The first answer stands until the next reset: a grid's size must not change under it.
    if (!count_) {
        const auto known = std::ssize(keysUpTo(0));
        count_ = static_cast<int>(complete_ ? known : source->count(restriction));
    }
    return *count_;
}

int RowList::positionOf(RowId key)
{
    for (const int depth : {0, pageSize}) {
        const std::vector<RowId>& known = keysUpTo(depth);
        if (const auto found = std::ranges::find(known, key); found != known.end())
            return static_cast<int>(found - known.begin());
    }
    return -1;
}

RowId RowList::keyAt(int position)
{
    const std::vector<RowId>& known = keysUpTo(position);
    return position >= 0 && position < std::ssize(known) ? known[position] : 0;
}

const Record& RowList::at(int position)
{
    const RowId key = keyAt(position);
    if (const Record* kept = key != 0 ? source->held(key) : nullptr)
        return *kept;
    if (key != 0 && !rows_.contains(key)) {
        constexpr std::size_t mostRowsKept = 8 * pageSize;
        if (rows_.size() > mostRowsKept)
            rows_.clear();
        const auto rest = std::span(*keys_).subspan(position - position % pageSize);
        source->read(rest.first(std::min<std::size_t>(pageSize, rest.size())), {},
                     [&](RowId read, const Record& row) { rows_.try_emplace(read, source->type(), row); });
    }
    // A row deleted since the keys were read shows blank until the cursor catches up.
    return rows_.try_emplace(key, source->type()).first->second.record();
}

RowId RowList::firstKey(Direction direction)
{
    if (isListed())
        return keyAt(direction == Direction::Forward ? 0 : count() - 1);
    return firstOf(source->keys(restriction, directed(order, direction), 1));
}

RowId RowList::neighbour(RowId key, const Record& row, Direction direction)
{
    if (isListed()) {
        const int position = positionOf(key);
        return position < 0 ? 0 : keyAt(position + (direction == Direction::Forward ? 1 : -1));
    }
    const Order by = directed(order, direction);
    return firstOf(source->keys(restriction && follows(by, source->type(), row), by, 1));
}

RowId RowList::firstMatch(const Term& condition, const Order& by)
{
    const Order& wanted = by.empty() ? order : by;
    if (!view.filter && !view.order)
        return firstOf(source->keys(restriction && condition, wanted, 1));

    const std::vector<RowId> matching = source->keys(restriction && condition, wanted, {});
    const auto& [leading, other] = by.empty() ? std::tie(keys(), matching) : std::tie(matching, keys());
    const std::unordered_set<RowId> among(other.begin(), other.end());
    const auto found = std::ranges::find_if(leading, [&](RowId key) { return among.contains(key); });
    return found == leading.end() ? 0 : *found;
}

bool RowList::holds(RowId key)
{
    if (isListed())
        return positionOf(key) >= 0;
    return source->count(rowId() == key && restriction) > 0;
}

} // namespace talvs
