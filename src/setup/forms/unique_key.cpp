/*
 * Makes the rule that refuses a duplicate key.
 */
#include "setup/forms/unique_key.h"

#include "platform/forms/messages.h"

namespace talvs::setup {

Acceptance uniqueKey(const Database& db, const AnyCursor& rows, ColumnRef key, LetterCase letterCase, std::string title)
{
    // The rule keeps a reference to rows and asks for its current key at each check, so the cursor
    // must outlive it.
    return [db, &rows, key = std::move(key), letterCase, title = std::move(title)](Value& typed) {
        if (!isKeyTaken(db, *rows.table(), key, typed.text(), rows.key(), letterCase))
            return true;
        complain("Item is already in the system!", title);
        typed = "";
        return false;
    };
}

} // namespace talvs::setup
