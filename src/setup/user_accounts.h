#pragma once

#include "data/users.h"

namespace talvs::setup {

/// Stores every user name in upper case, except those being edited elsewhere.
void upperCaseUserNames(const Database& db);

} // namespace talvs::setup
