#pragma once

#include "data/skill_screens.h"
#include "platform/store/query.h"

namespace talvs {

/// Gives an employee or a job order its own copy of the custom skill screen with that letter, unless it has one.
/// False when it has none and no screen is defined under the letter.
template <class R>
bool addScreenCopy(const Database& db, const Table<R>& table, std::string R::*owner, const std::string& key,
                   const std::string& letter)
{
    bool held = false;
    db.transaction([&] {
        held = db.from(table).where(owner, key).where(&Jskill::wskill, letter).exists();
        const std::optional<Jskill> definition = db.find(jskill, &Jskill::wskill, letter);
        if (held || !definition)
            return;
        R copy = copyByName<R>(*definition);
        copy.*owner = key;
        db.insert(table, copy);
        held = true;
    });
    return held;
}

} // namespace talvs
