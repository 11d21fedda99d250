#pragma once

#include "platform/store/query.h"

namespace talvs {

/// The first row with that key. When there is none, `fresh` is given the key and added: once, however many
/// workstations ask at the same moment.
template <class R, class Owner>
R findOrAdd(
    const Database& db, const Table<R>& table, std::string Owner::*key, const std::string& value,
    const std::type_identity_t<std::function<R()>>& fresh = [] { return R(); })
{
    std::optional<R> row = db.find(table, key, value);
    if (row)
        return *row;
    db.transaction([&] {
        row = db.find(table, key, value);
        if (row)
            return;
        R added = fresh();
        added.*key = value;
        row = db.insert(table, added);
    });
    return *row;
}

} // namespace talvs
