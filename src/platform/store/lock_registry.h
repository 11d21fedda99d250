#pragma once

#include "platform/store/database.h"
#include "platform/store/drivers/driver.h"

namespace talvs::store {

/// Tells the handles of one connection apart.
using Owner = int;

/// The locks of one connection: it decides between that connection's owners, and its LockSpace between connections.
///
/// Each table has a range of keys: the first for the whole table, then one for each row. A taker locks its own key
/// and only then looks whether the other sort of lock is held, so two of them can never both succeed.
class LockRegistry {
public:
    explicit LockRegistry(LockSpace& space) : space_(space) {}

    // Each throws InUse, or gives the key to release.
    LockKey lockRow(Owner owner, const TableInfo& table, RowId id);
    LockKey lockTable(Owner owner, const TableInfo& table);
    LockKey lockName(Owner owner, const std::string& name);
    void release(LockKey key) noexcept;

    /// The rows that other owners hold. Throws InUse when one holds the whole table.
    /// Other connections are asked once for each table until forgetOthers().
    std::set<RowId> barredToWriter(Owner owner, const TableInfo& table);
    void forgetOthers() { others_.clear(); }
    std::set<RowId> rowsHeldByOthers(Owner owner, const TableInfo& table);

    /// Throws Error when two tables would share a range of keys.
    static void requireDistinctKeys(const Schema& schema);

private:
    struct Holding {
        Owner owner;
        int times;
    };

    bool take(Owner owner, LockKey key);
    /// Keeps a key just taken only if no other owner holds any from `first` to `last`.
    bool keepUnlessHeld(Owner owner, LockKey key, LockKey first, LockKey last);
    /// Adds what this connection's other owners hold to `elsewhere`, and counts all from `first`.
    std::set<RowId> heldByOthers(Owner owner, LockKey first, LockKey last, const std::vector<LockKey>& elsewhere) const;

    LockSpace& space_;
    std::map<LockKey, Holding> held_;
    std::map<LockKey, std::vector<LockKey>> others_;
};

InUse rowInUse();

} // namespace talvs::store
