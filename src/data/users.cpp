#include "data/users.h"

#include "data/settings.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "platform/store/columns_present.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

std::string normalized(std::string_view typed)
{
    return upper(trimmed(typed));
}

/// A password held as text is never longer than the log-in takes, and a hash always is.
bool holdsPasswordAsText(const Datadict& user)
{
    return length(trimmed(user.password)) <= longestPassword;
}

bool accepts(const Datadict& user, std::string_view password)
{
    return holdsPasswordAsText(user) ? normalized(user.password) == normalized(password)
                                     : passwordMatches(user.password, normalized(password));
}

/// A blank password stays blank, so that the user accounts form goes on saying that none is set.
void replaceTextByHash(const Database& db, Datadict user)
{
    if (!holdsPasswordAsText(user) || isBlank(user.password))
        return;
    user.password = storedPassword(user.password);
    try {
        db.update(datadict, user, {&Datadict::password});
    } catch (const Refusal&) {
        // An administrator is changing this user; the next log-in tries again.
    }
}

} // namespace

const Table<Datadict> datadict{"datadict", {Index{&Datadict::name}}};

ColumnRef rightColumn(Right right)
{
    return element(&Datadict::secur, Rights::indexOf(right));
}

Rights rightsOf(const Datadict& user)
{
    Rights rights;
    for (int number = 1; number <= rightCount; ++number)
        rights.set(Right{number}, user.secur[Rights::indexOf(Right{number})]);
    return rights;
}

void setRights(Datadict& user, const Rights& rights)
{
    for (int number = 1; number <= rightCount; ++number)
        user.secur[Rights::indexOf(Right{number})] = rights.has(Right{number});
}

std::string storedPassword(std::string_view typed)
{
    return hashPassword(normalized(typed));
}

std::optional<Identity> authenticate(const Database& db, std::string_view name, std::string_view password)
{
    const std::string sought = normalized(name);
    if (sought.empty())
        return std::nullopt;
    if (sought == db.get(masterName) && passwordMatches(db.get(masterPassword), normalized(password)))
        return Identity{.name = sought, .rights = Rights::all()};

    // Only an accepted log-in upgrades the tables, so it must manage with the columns that there are.
    const auto users = db.from(datadict).only(columnsPresent(db, datadict));
    for (const Datadict& user : users.where(upper(trimmed(col(&Datadict::name))) == sought).all()) {
        if (!accepts(user, password))
            continue;
        replaceTextByHash(db, user);
        return Identity{sought, user.intial, rightsOf(user)};
    }
    return std::nullopt;
}

void setMasterLogIn(const Database& db, std::string_view name, std::string_view password)
{
    const std::string hash = isBlank(name) ? "" : storedPassword(password);
    db.transaction([&] {
        db.set(masterName, normalized(name));
        db.set(masterPassword, hash);
    });
}

} // namespace talvs
