#pragma once

#include "platform/core/date.h"
#include "platform/core/progress.h"
#include "platform/store/database.h"

#include <filesystem>
#include <optional>
#include <vector>

// The yearly archive: a year folder inside the data directory keeps the data of a closed year.
namespace talvs::yearend {

/// The year that the archive prompt proposes: that of the day 365 days before today, as four digits.
std::string proposedArchiveYear(Date today);
/// Whether a typed year can name a year folder: four digits.
bool isArchiveYear(std::string_view year);

/// The year folder of a four-digit year: the folder of that name inside the data directory.
std::filesystem::path yearFolder(const Database& db, std::string_view year);

/// The data directory's ordinary files that the archive copies besides the tables, in the order of its listing:
/// neither folders nor hidden files, nor the store's own files.
std::vector<std::filesystem::path> filesToArchive(const std::filesystem::path& directory);

/// Copies the data directory into the year folder, which must exist: one consistent snapshot of the tables (an
/// SQLite database, also when the directory points at a server), replacing an earlier one, and then each of the
/// other files, replacing those of the same names. Each step's caption is the target's path. Throws FileError.
void archiveInto(const Database& db, const std::filesystem::path& folder, Progress& progress);

/// The data directory of a year folder, opened for reading by column name; nothing when the folder holds none.
std::optional<Database> openYearFolder(const Database& db, const std::filesystem::path& folder);

} // namespace talvs::yearend
