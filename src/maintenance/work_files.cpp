/*
 * Finds leftovers in a workstation folder and its Outbox, and deletes them one at a time by the
 * relative name that the list gave. Files are judged by name alone, never by content, and the keep
 * list overrules a match in both folders. Nothing is held between listing and deleting.
 */
#include "maintenance/work_files.h"

#include "platform/core/text.h"
#include "platform/store/database.h"

namespace talvs::maintenance {
namespace {

namespace fs = std::filesystem;

constexpr const char* outbox = "Outbox";

/// What writing beside a file and renaming leaves when it is interrupted: "." and 16 hexadecimal digits, ".tmp".
bool isLeftAside(const std::string& name)
{
    constexpr std::size_t digits = 16;
    // The length test, 1 + 16 + 4 = 21, comes first, so the digits taken below lie exactly between
    // the dot and the ending.
    if (name.size() != digits + 5 || name.front() != '.' || !name.ends_with(".tmp"))
        return false;
    return std::ranges::all_of(name.substr(1, digits), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool isDraft(const fs::path& file)
{
    const std::string extension = lower(file.extension().string());
    return extension == ".eml" || extension == ".ics";
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    // An error, such as a missing folder, counts as "not the same" instead of throwing.
    std::error_code unknown;
    return !b.empty() && fs::equivalent(a, b, unknown);
}

} // namespace

bool isKept(std::string_view name)
{
    static const std::vector<std::string> words{"MRDIRC", "CITIES_TABLE",  "SKILLS_TABLE", "MASTER_TABLE", "DATAPATHS",
                                                "ARSRCH", "QTR_MAG_MEDIA", "W2_MAG_MEDIA", "CELLPHONE",    "PACKDATA"};
    const std::string upperName = upper(name);
    // A word counts anywhere in the name: `old_packdata.eml` is kept. New words must be in upper
    // case to match.
    return std::ranges::any_of(words, [&](const std::string& word) { return contains(upperName, word); });
}

std::vector<std::string> workFiles(const fs::path& folder, const fs::path& dataDirectory)
{
    std::vector<std::string> found;
    std::error_code unreadable;
    if (!sameFolder(folder, dataDirectory)) {
        // Given an error code, a folder that cannot be opened yields no entries rather than an
        // exception.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(unreadable) && isLeftAside(name) && !isKept(name))
                found.push_back(name);
        }
    }
    const fs::path drafts = folder / outbox;
    if (!Database::existsIn(drafts) && !sameFolder(drafts, dataDirectory)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(drafts, unreadable)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(unreadable) && (isDraft(entry.path()) || isLeftAside(name)) && !isKept(name))
                found.push_back(std::string(outbox) + "/" + name);
        }
    }
    std::ranges::sort(found);
    return found;
}

bool removeWorkFile(const fs::path& folder, const std::string& name)
{
    // `Outbox/a.eml` gives two parts and passes; `Other/a.eml` and `../a.eml` are turned down
    // before the disk is touched.
    const std::vector<std::string> parts = split(name, '/');
    if (parts.empty() || parts.size() > 2 || (parts.size() == 2 && parts[0] != outbox) ||
        std::ranges::any_of(parts, [](const std::string& part) { return part.empty() || part == ".."; }))
        return false;
    fs::path file = folder;
    for (const std::string& part : parts)
        file /= part;
    std::error_code failure;
    fs::remove(file, failure);
    // Judged by what is left, so a file that was already gone counts as deleted.
    return !fs::exists(file, failure);
}

} // namespace talvs::maintenance
