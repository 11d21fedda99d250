#pragma once

#include "platform/store/database.h"

namespace talvs::timecards {

/// Writes the table file `instant.dbf` into the folder: the lines of `postinst`, each with its employee, client, pay
/// code and skill beside it, by employee and week. A line that lacks one of the four is left out.
void instant(const Database& db, const std::filesystem::path& folder);

} // namespace talvs::timecards
