#pragma once

#include "platform/forms/field.h"
#include "setup/keys.h"

namespace talvs::setup {

/// The rule of a box or cell whose value no other row of the cursor's table may have. It refuses a duplicate with a
/// message and empties the box; the stored key stays.
Acceptance uniqueKey(const Database& db, const AnyCursor& rows, ColumnRef key,
                     LetterCase letterCase = LetterCase::Counts, std::string title = "Change or Delete Code");

} // namespace talvs::setup
