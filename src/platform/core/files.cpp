/*
 * Reads files whole, replaces them by way of a temporary file in the same folder, and checks or
 * repairs file names. writeFile has writeReplacement fill and flush the temporary file, then
 * renames it over the target, so the target stays untouched until that last step. Before each step
 * the innermost living hook, kept in one global pointer, may turn it into a failure. The name
 * functions rest on safeFileName: a name is bare exactly when that function leaves it unchanged,
 * and findFile refuses any other.
 */
#include "platform/core/files.h"

#include "platform/core/secrets.h"
#include "platform/core/text.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace talvs {
namespace {

namespace fs = std::filesystem;

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

// Call it straight after the call that failed, since a later library call may overwrite errno.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The order matters: fflush hands the stream's buffer to the system, and only then can the system
// be told to put it on the disk.
bool reachedTheDisk(std::FILE* stream)
{
#ifdef _WIN32
    return std::fflush(stream) == 0 && _commit(_fileno(stream)) == 0;
#else
    return std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
#endif
}

// Head of a chain linked through outer_, null while no hook lives.
FileStepHook* innermostFileHook = nullptr;

/// Writes a new file that is open to the same people as the one that it will replace.
std::error_code writeReplacement(const fs::path& aside, const fs::path& replaced, std::string_view content)
{
    if (const std::error_code failed = FileStepHook::failure("open", replaced))
        return failed;
    // The "x" makes the open fail if the name is already taken, so an existing file is never
    // overwritten here.
    const Stream stream(std::fopen(aside.string().c_str(), "wbx"));
    if (!stream)
        return lastError();
    // Permissions are set before any content is written. A target that does not exist yet has none
    // to copy, and an error here does not stop the write.
    std::error_code ignored;
    if (const auto status = fs::status(replaced, ignored); fs::is_regular_file(status))
        fs::permissions(aside, status.permissions(), ignored);
    if (const std::error_code failed = FileStepHook::failure("write", replaced)) {
        // Of 10 bytes 5 are written, and the partial temporary file is left for writeFile to
        // remove.
        std::fwrite(content.data(), 1, content.size() / 2, stream.get());
        return failed;
    }
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), stream.get()) != content.size())
        return lastError();
    if (const std::error_code failed = FileStepHook::failure("sync", replaced))
        return failed;
    // The stream closes on return, before writeFile renames; Windows would refuse to rename a file
    // that is still open.
    return reachedTheDisk(stream.get()) ? std::error_code() : lastError();
}

/// Names that Windows takes for a device, whatever their extension.
bool isDeviceName(std::string_view name)
{
    // Only what precedes the first dot counts, so "nul.tar.gz" gives NUL.
    const std::string stem = upper(trimmedRight(name.substr(0, name.find('.'))));
    // The size is tested first so that substr(3) stays in range; COM1 is caught, COM10 is not.
    const bool numbered = stem.size() == 4 && isDigits(stem.substr(3));
    return stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" ||
           (numbered && (stem.starts_with("COM") || stem.starts_with("LPT")));
}

} // namespace

// The exchange makes this hook the head and keeps the former one for the destructor to restore, so
// hooks must end in the reverse order of their making.
FileStepHook::FileStepHook(Fails fails) : fails_(std::move(fails)), outer_(std::exchange(innermostFileHook, this)) {}

FileStepHook::~FileStepHook()
{
    innermostFileHook = outer_;
}

std::error_code FileStepHook::failure(std::string_view step, const fs::path& file)
{
    // Outer hooks are not asked, even when the innermost lets the step go on.
    if (innermostFileHook && innermostFileHook->fails_(step, file))
        return std::make_error_code(std::errc::no_space_on_device);
    return {};
}

FileError::FileError(std::string_view action, const fs::path& path, std::error_code reason)
    : Refusal("Could not " + std::string(action) + " " + path.string() + ": " + reason.message() + ".", "File Error"),
      path_(path),
      reason_(reason)
{
}

std::string FileError::beneath(std::string_view message) const
{
    return std::string(message) + "\n" + path_.string() + ": " + reason_.message();
}

std::string readFile(const fs::path& file)
{
    const Stream stream(std::fopen(file.string().c_str(), "rb"));
    if (!stream)
        throw FileError("read", file, lastError());
    std::string content;
    char block[1 << 16];
    // The end shows only once a read runs into it: a file of exactly 65536 bytes takes a second
    // read that gives nothing.
    while (!std::feof(stream.get())) {
        const std::size_t size = std::fread(block, 1, sizeof block, stream.get());
        if (std::ferror(stream.get()))
            throw FileError("read", file, lastError());
        content.append(block, size);
    }
    return content;
}

void writeFile(const fs::path& file, std::string_view content)
{
    // Staying in the target's folder keeps the rename within one file system, and the random part
    // keeps two writers apart.
    const fs::path aside = file.parent_path() / ("." + randomHex(16) + ".tmp");
    std::error_code failure = writeReplacement(aside, file, content);
    if (!failure)
        failure = FileStepHook::failure("rename", file);
    if (!failure)
        fs::rename(aside, file, failure);
    if (failure) {
        // An error in the removal is dropped, so that the exception reports why the write failed.
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw FileError("write", file, failure);
    }
}

void makeFolder(const fs::path& folder)
{
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        throw FileError("make the folder", folder, failure);
}

bool isHiddenFile(const fs::path& file)
{
    if (file.filename().string().starts_with('.'))
        return true;
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // The invalid value has all bits set, so without the first test a missing file would count as
    // hidden.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
#else
    return false;
#endif
}

std::optional<fs::path> findFile(const fs::path& folder, std::string_view name)
{
    // Tested before the join, because a name with ".." or an absolute path would lead out of the
    // folder.
    if (!isBareFileName(name))
        return std::nullopt;
    std::error_code failure;
    if (fs::exists(folder / name, failure))
        return folder / name;

    // Of several spellings the lowest is taken, so that every workstation finds the same one.
    std::optional<fs::path> found;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        if (equalsIgnoringCase(entry->path().filename().string(), name) && (!found || entry->path() < *found))
            found = entry->path();
    }
    return found;
}

bool isBareFileName(std::string_view name)
{
    return safeFileName(name) == name;
}

std::string bareFileName(std::string_view path)
{
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // text. Both "C:\out\pay.txt" and "C:pay.txt" give "pay.txt".
    const std::string name = trimmed(path.substr(path.find_last_of(R"(/\:)") + 1));
    // safeFileName would turn a blank name into "_", so blank is returned first.
    return name.empty() ? name : safeFileName(name);
}

std::string safeFileName(std::string_view text)
{
    std::string name = trimmedRight(text);
    for (char& c : name) {
        // The cast keeps bytes above 127, as in UTF-8 letters, from comparing as negative and
        // being taken for control characters.
        if (static_cast<unsigned char>(c) < ' ' || contains(R"(/\:*?"<>|)", {&c, 1}))
            c = '_';
    }
    // Windows drops dots at the end of a name; this also disarms "." and "..".
    if (name.ends_with('.'))
        name.back() = '_';
    // An empty name becomes "_" and "nul.txt" becomes "_nul.txt".
    return name.empty() || isDeviceName(name) ? "_" + name : name;
}

} // namespace talvs
