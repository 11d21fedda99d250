/*
 * Answers which rows a list holds, in what order and at what position, while reading as few as it
 * can. Keys are fetched page by page, and a short first page shows that the list is complete. A
 * user's filter or sort is evaluated here row by row, which needs the whole list of keys. Keys,
 * pages, records and the count are kept until reset(), and key 0 stands for no row throughout.
 */
#include "platform/forms/row_list.h"

#include "platform/forms/record_scope.h"
#include "platform/store/term_tools.h"

namespace talvs {
namespace {

// An empty order becomes the row id, so that before and after have a meaning. Backward flips each
// key: name ascending, number descending turns into name descending, number ascending.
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

// What is kept is not checked against the restriction, the order or the view, so a change to any
// of them needs a reset before the next question.
void RowList::reset()
{
    keys_.reset();
    complete_ = false;
    count_.reset();
    pages_.clear();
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

bool RowList::isWhole()
{
    if (complete_ || isListed())
        return true;
    // Reading the first page settles it: fewer keys than a page holds are the whole list. A list
    // of exactly one page is not recognised as whole here.
    page(0);
    return complete_;
}

const std::vector<RowId>& RowList::page(int index)
{
    if (const auto found = pages_.find(index); found != pages_.end())
        return found->second;

    // A page beside one that is known starts from its edge, which the index finds at once; only a page on its own
    // is counted out from the start.
    const Order forward = directed(order, Direction::Forward);
    std::vector<RowId> keys;
    const auto next = pages_.find(index + 1);
    const auto previous = pages_.find(index - 1);
    // Reads backward from the first row of the next page. That row may be gone by now, and then
    // there is no edge to start from.
    if (const auto edge = next != pages_.end() && !next->second.empty() ? rowOf(next->second.front()) : std::nullopt)
        keys =
            source->keys(restriction && precedes(forward, source->type(), edge->record()), reversed(forward), pageSize);
    // Only a full page counts. Fewer keys mean that the rows before the edge no longer fill this
    // page, so another way is tried. The keys came nearest first and are turned round.
    if (keys.size() == pageSize) {
        std::ranges::reverse(keys);
    } else if (const auto edge = previous != pages_.end() && std::ssize(previous->second) == pageSize
                                     ? rowOf(previous->second.back())
                                     : std::nullopt) {
        // Only a full previous page has a usable edge; after a short one the list has ended.
        keys = source->keys(restriction && follows(forward, source->type(), edge->record()), forward, pageSize);
    } else {
        // With 100 keys to a page, page 3 skips 300. The product is taken in 64 bits, so that a
        // high index does not overflow.
        keys = source->keys(restriction, order, pageSize, std::int64_t{index} * pageSize);
    }

    if (index == 0 && std::ssize(keys) < pageSize) {
        keys_ = keys;
        complete_ = true;
    }
    return pages_.emplace(index, std::move(keys)).first->second;
}

// Gives nothing when the row is gone or no longer meets the restriction.
std::optional<AnyRecord> RowList::rowOf(RowId key) const
{
    std::optional<AnyRecord> row;
    source->read(std::span(&key, 1), restriction,
                 [&](RowId, const Record& read) { row.emplace(source->type(), read); });
    return row;
}

std::vector<RowId> RowList::keysInUserView() const
{
    ColumnRefs needed;
    for (const auto& expression : {view.filter, view.order}) {
        for (const std::string& name : expression ? expression->variables() : std::vector<std::string>{}) {
            // Names that are not columns of this type are left out, as the source could not read
            // them.
            if (source->type().find(name))
                needed.push_back(name);
        }
    }

    using Sorted = std::pair<Value, RowId>;
    std::vector<Sorted> rows;
    source->each(restriction, order, needed, [&](RowId key, const Record& row) {
        const RecordScope scope(source->type(), row);
        // The admitted row passes even where the filter would refuse it.
        if (view.filter && key != admitted && !view.filter->evaluate(scope).flag())
            return;
        rows.emplace_back(view.order ? view.order->evaluate(scope) : Value(), key);
    });
    if (view.order) {
        // Pairs sort by value and then by key, so rows of equal value stand in key order. With
        // `unique` the lowest key of each value stays: (A,7), (B,2), (A,3) sort to (A,3), (A,7),
        // (B,2) and leave 3 and 2. Without a user sort the source's order stands.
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
    if (!count_)
        count_ = static_cast<int>(isWhole() ? std::ssize(keys()) : source->count(restriction));
    return *count_;
}

// Tries the cheapest way first: the whole list if it is known, then the pages already read, then a
// count in the source. Gives -1 for a row that is not in the list.
int RowList::positionOf(RowId key)
{
    if (isWhole()) {
        const std::vector<RowId>& all = keys();
        const auto found = std::ranges::find(all, key);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    for (const auto& [index, keys] : pages_) {
        if (const auto found = std::ranges::find(keys, key); found != keys.end())
            return index * pageSize + static_cast<int>(found - keys.begin());
    }

    // Deep in a long list the row stands after as many rows as come before it, which is cheaper to count than to
    // read all their keys; its page is then read around it.
    const std::optional<AnyRecord> row = rowOf(key);
    if (!row)
        return -1;
    const Order forward = directed(order, Direction::Forward);
    const Term before = precedes(forward, source->type(), row->record());
    const auto position = static_cast<int>(source->count(restriction && before));
    const int index = position / pageSize;
    // With 100 keys to a page and 250 rows before this one, the page is number 2. It gets the 50
    // keys before the row, the key itself and the 49 after it.
    std::vector<RowId> keys = source->keys(restriction && before, reversed(forward), position % pageSize);
    std::ranges::reverse(keys);
    keys.push_back(key);
    const auto rest = static_cast<std::int64_t>(pageSize - keys.size());
    std::ranges::copy(source->keys(restriction && follows(forward, source->type(), row->record()), forward, rest),
                      std::back_inserter(keys));
    // The count and the reads are separate questions, so the key must stand where the count put
    // it. A page already kept was searched above without finding the key, which also means that
    // the answers disagree.
    if (std::ssize(keys) > position % pageSize && keys[position % pageSize] == key && !pages_.contains(index)) {
        pages_.emplace(index, std::move(keys));
        return position;
    }
    // Another workstation has written in between: only the whole list tells.
    const std::vector<RowId>& all = this->keys();
    const auto found = std::ranges::find(all, key);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

RowId RowList::keyAt(int position)
{
    if (position < 0)
        return 0;
    if (isWhole()) {
        const std::vector<RowId>& all = keys();
        return position < std::ssize(all) ? all[position] : 0;
    }
    const std::vector<RowId>& keys = page(position / pageSize);
    const int index = position % pageSize;
    return index < std::ssize(keys) ? keys[index] : 0;
}

// The reference is good only until the next call, which may empty the store, or until a reset. A
// position outside the list has key 0 and gives a blank record.
const Record& RowList::at(int position)
{
    const RowId key = keyAt(position);
    if (const Record* kept = key != 0 ? source->held(key) : nullptr)
        return *kept;
    if (key != 0 && !rows_.contains(key)) {
        constexpr std::size_t mostRowsKept = 8 * pageSize;
        if (rows_.size() > mostRowsKept)
            rows_.clear();
        std::span<const RowId> around;
        if (isWhole()) {
            // `keys_` is filled by now, since keyAt() went through keys(). With 100 to a page,
            // position 250 reads from 200 on, up to 100 rows or to the end of the list.
            const auto rest = std::span(*keys_).subspan(position - position % pageSize);
            around = rest.first(std::min<std::size_t>(pageSize, rest.size()));
        } else {
            around = page(position / pageSize);
        }
        // No restriction is needed, as the keys were chosen under it. Records already kept are not
        // replaced.
        source->read(around, {}, [&](RowId read, const Record& row) { rows_.try_emplace(read, source->type(), row); });
    }
    // A row deleted since the keys were read shows blank until the cursor catches up.
    return rows_.try_emplace(key, source->type()).first->second.record();
}

RowId RowList::firstKey(Direction direction)
{
    // In an empty list, Backward asks for position -1, which gives 0.
    if (isListed())
        return keyAt(direction == Direction::Forward ? 0 : count() - 1);
    return firstOf(source->keys(restriction, directed(order, direction), 1));
}

// A list looks the key up by position, and both ends give 0. Otherwise the step starts from the
// values in `row`, so the row itself need not exist any more.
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
    // Without an order of its own the search follows the list as the user sees it, otherwise the
    // order asked for. Where the list is 5, 2, 9 and the matches come as 9, 2, the first way gives
    // 2 and the second 9.
    const auto& [leading, other] = by.empty() ? std::tie(keys(), matching) : std::tie(matching, keys());
    const std::unordered_set<RowId> among(other.begin(), other.end());
    const auto found = std::ranges::find_if(leading, [&](RowId key) { return among.contains(key); });
    return found == leading.end() ? 0 : *found;
}

bool RowList::holdsAny(const Term& condition)
{
    // The source does not know the user's filter, so with one the match has to be sought among the
    // filtered keys.
    return view.filter ? firstMatch(condition, {}) != 0 : source->holdsAny(restriction && condition);
}

bool RowList::holds(RowId key)
{
    if (isListed())
        return positionOf(key) >= 0;
    return source->count(rowId() == key && restriction) > 0;
}

} // namespace talvs
