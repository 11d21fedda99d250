/*
 * Names, fills and opens the year folders inside the data directory. An archive writes the
 * snapshot of the tables first and then the other files one by one. A failure ends it there, and
 * the files already finished stay in the folder.
 */
#include "yearend/archive.h"

#include "platform/core/files.h"
#include "platform/core/progress_caption.h"
#include "platform/store/data_files.h"

#include <algorithm>

namespace talvs::yearend {

namespace fs = std::filesystem;

std::string proposedArchiveYear(Date today)
{
    // In January this gives the year before. On 31 December of a leap year it gives the current
    // year, because 365 days earlier is its 1 January.
    return std::to_string((today - 365).year());
}

bool isArchiveYear(std::string_view year)
{
    return year.size() == 4 && std::ranges::all_of(year, [](char c) { return c >= '0' && c <= '9'; });
}

fs::path yearFolder(const Database& db, std::string_view year)
{
    return db.directory() / fs::path(std::string(year));
}

std::vector<fs::path> filesToArchive(const fs::path& directory)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so links need their own test. Folders drop out, and with
        // them the earlier years' archives.
        if (entry.is_regular_file() && !entry.is_symlink() && !isHiddenFile(entry.path()) &&
            !Database::isStoreFile(name))
            files.push_back(entry.path());
    }
    return files;
}

void archiveInto(const Database& db, const fs::path& folder, Progress& progress)
{
    const std::vector<fs::path> files = filesToArchive(db.directory());
    // One step for the snapshot and one for each file.
    progress.phase((folder / store::sqliteFile).string(), files.size() + 1);
    db.snapshotTo(folder, {.otherFiles = false, .replace = true});
    progress.step();
    for (const fs::path& file : files) {
        const fs::path target = folder / file.filename();
        recaption(progress, target.string());
        // Copied aside and renamed, so that an interrupted archive leaves each file of the year as it was or whole.
        const fs::path aside = folder / ("." + file.filename().string() + ".unfinished");
        // Each stage runs only while failure is empty, so the first error is the one that is
        // thrown.
        std::error_code failure;
        fs::copy_file(file, aside, fs::copy_options::overwrite_existing, failure);
        if (!failure)
            failure = FileStepHook::failure("copy", target);
        if (!failure)
            failure = FileStepHook::failure("rename", target);
        if (!failure)
            fs::rename(aside, target, failure);
        // The clean-up has an error code of its own, so that it cannot replace the cause.
        if (failure) {
            std::error_code ignored;
            fs::remove(aside, ignored);
            throw FileError("copy", file, failure);
        }
        progress.step();
    }
}

std::optional<Database> openYearFolder(const Database& db, const fs::path& folder)
{
    std::error_code unreadable;
    // With the error code, a path that is absent or cannot be read gives nothing instead of
    // throwing.
    if (!fs::is_directory(folder, unreadable) || !Database::existsIn(folder))
        return std::nullopt;
    return Database::open(folder, db.schema());
}

} // namespace talvs::yearend
