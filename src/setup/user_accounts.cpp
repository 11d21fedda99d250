/*
 * Brings user names to upper case in one update, which touches only rows whose name differs from
 * its upper-case form.
 */
#include "setup/user_accounts.h"

#include "platform/store/query.h"

namespace talvs::setup {

void upperCaseUserNames(const Database& db)
{
    const Term name = col(&Datadict::name);
    db.from(datadict)
        .where(name != upper(name) && !rowId().in(db.rowsLockedElsewhere(datadict)))
        .update({{&Datadict::name, upper(name)}});
}

} // namespace talvs::setup
