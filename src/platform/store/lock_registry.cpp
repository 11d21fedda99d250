/*
 * Maps tables, rows and names to numeric keys and takes each key in two stages: held_ settles it
 * between the owners of this connection, and space_ is asked only when no owner here holds it. Row
 * and table locks then look for the opposite sort and give the new key back on a conflict. A hash
 * picks each table's range, so a schema has to pass requireDistinctKeys before its tables' locks
 * can be told apart.
 */
#include "platform/store/lock_registry.h"

#include "platform/store/fingerprint.h"

namespace talvs::store {
namespace {

/// The first range of keys is for named locks; the others are for tables.
constexpr LockKey keysPerRange = LockKey(1) << 36;
// The ranges together end at 2^26 * 2^36 = 2^62, so every key fits a signed 64-bit number.
constexpr LockKey ranges = LockKey(1) << 26;
constexpr RowId wholeTable = 0;

LockKey firstKey(const TableInfo& table)
{
    // The remainder is at most ranges - 2, so adding 1 gives 1 to ranges - 1 and never 0, the
    // range of names.
    return static_cast<LockKey>(1 + fingerprint(table.name()) % (ranges - 1)) * keysPerRange;
}

LockKey lastKey(const TableInfo& table)
{
    return firstKey(table) + keysPerRange - 1;
}

InUse filesInUse(const std::string& what)
{
    return InUse("One Or More Files Are In Use!!!\nAnother window or workstation is working on " + what + ".");
}

InUse tableInUse(const TableInfo& table)
{
    return filesInUse("the table " + table.name());
}

} // namespace

InUse rowInUse()
{
    return InUse("Sorry record cannot be changed at this time", "Record In Use!!!");
}

LockKey LockRegistry::lockRow(Owner owner, const TableInfo& table, RowId id)
{
    // Id 0 would be the table's own key, and an id of 2^36 or more would fall outside the table's
    // range.
    if (id <= wholeTable || id >= keysPerRange)
        throw Error("A row of " + table.name() + " that is not stored cannot be locked.");
    const LockKey tableKey = firstKey(table);
    const LockKey key = tableKey + id;
    if (!take(owner, key) || !keepUnlessHeld(owner, key, tableKey, tableKey))
        throw rowInUse();
    return key;
}

LockKey LockRegistry::lockTable(Owner owner, const TableInfo& table)
{
    const LockKey key = firstKey(table);
    if (!take(owner, key) || !keepUnlessHeld(owner, key, key + 1, lastKey(table)))
        throw tableInUse(table);
    return key;
}

LockKey LockRegistry::lockName(Owner owner, const std::string& name)
{
    const auto key = static_cast<LockKey>(1 + fingerprint(name) % (keysPerRange - 1));
    if (!take(owner, key))
        throw filesInUse("\"" + name + "\"");
    return key;
}

void LockRegistry::release(LockKey key) noexcept
{
    // The key must be held. A row locked twice by its owner has times at 2, so the first release
    // only counts down and the second unlocks.
    const auto holding = held_.find(key);
    if (--holding->second.times > 0)
        return;
    held_.erase(holding);
    space_.unlock(key);
}

std::set<RowId> LockRegistry::barredToWriter(Owner owner, const TableInfo& table)
{
    const LockKey first = firstKey(table);
    const LockKey last = lastKey(table);
    // Only the answer about other connections is kept; held_ is read afresh on each call.
    if (!others_.contains(first))
        others_.emplace(first, space_.heldElsewhere(first, last));
    std::set<RowId> barred = heldByOthers(owner, first, last, others_[first]);
    if (barred.contains(wholeTable))
        throw tableInUse(table);
    return barred;
}

std::set<RowId> LockRegistry::rowsHeldByOthers(Owner owner, const TableInfo& table)
{
    const LockKey first = firstKey(table);
    const LockKey last = lastKey(table);
    std::set<RowId> rows = heldByOthers(owner, first, last, space_.heldElsewhere(first, last));
    rows.erase(wholeTable);
    return rows;
}

void LockRegistry::requireDistinctKeys(const Schema& schema)
{
    std::map<LockKey, const TableInfo*> tables;
    for (const TableInfo* table : schema.tables) {
        if (const auto [other, isNew] = tables.emplace(firstKey(*table), table); !isNew)
            throw Error("The tables " + other->second->name() + " and " + table->name() + " need different names.");
    }
}

bool LockRegistry::take(Owner owner, LockKey key)
{
    auto holding = held_.find(key);
    if (holding == held_.end()) {
        if (!space_.tryLock(key))
            return false;
        holding = held_.emplace(key, Holding{owner, 0}).first;
    }
    if (holding->second.owner != owner)
        return false;
    ++holding->second.times;
    return true;
}

bool LockRegistry::keepUnlessHeld(Owner owner, LockKey key, LockKey first, LockKey last)
{
    try {
        if (heldByOthers(owner, first, last, space_.heldElsewhere(first, last)).empty())
            return true;
    } catch (...) {
        release(key);
        throw;
    }
    // Only the count that take() just added is undone, so an earlier lock by the same owner
    // survives.
    release(key);
    return false;
}

std::set<RowId> LockRegistry::heldByOthers(Owner owner, LockKey first, LockKey last,
                                           const std::vector<LockKey>& elsewhere) const
{
    std::set<RowId> held;
    // Counted from a table's first key, 0 means the whole table and n means row n. lockTable
    // counts from the key after it and uses only whether the set is empty.
    for (const LockKey key : elsewhere)
        held.insert(key - first);
    for (auto holding = held_.lower_bound(first); holding != held_.end() && holding->first <= last; ++holding) {
        if (holding->second.owner != owner)
            held.insert(holding->first - first);
    }
    return held;
}

} // namespace talvs::store
