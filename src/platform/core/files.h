#pragma once

#include "platform/core/error.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvs {

/// A file or folder that could not be read or written. The message names it and gives the system's reason.
class FileError : public Refusal {
public:
    FileError(std::string_view action, const std::filesystem::path& path, std::error_code reason);

    /// A caller's own message with the path and the system's reason on the line beneath it, for a file that could not
    /// be written: "Cannot open or create output file\n/home/TEMPS.TXT: No such file or directory".
    std::string beneath(std::string_view message) const;

private:
    std::filesystem::path path_;
    std::error_code reason_;
};

/// Every byte of the file. Throws FileError.
std::string readFile(const std::filesystem::path& file);
/// Writes beside the file and then renames, so that a reader finds the old content or the new, never a part.
/// The folder must exist. Throws FileError, leaving the old content as it was.
void writeFile(const std::filesystem::path& file, std::string_view content);
/// While it lives, each step of a file that the program writes aside and renames into place asks it first whether the
/// step is to fail, with the step's name ("open", "write", "sync", "copy", "rename") and the file that is replaced. A
/// step that is told to fail fails as on a full disk, a write after half of its bytes. Tests fail a posting's files at
/// each step in turn, to prove that each is left as it was or whole.
class FileStepHook {
public:
    using Fails = std::function<bool(std::string_view step, const std::filesystem::path& file)>;
    explicit FileStepHook(Fails fails);
    FileStepHook(const FileStepHook&) = delete;
    ~FileStepHook();

    /// The system's error for a step that is to fail; none while no hook lives.
    static std::error_code failure(std::string_view step, const std::filesystem::path& file);

private:
    Fails fails_;
    FileStepHook* outer_;
};

/// Makes the folder and those above it, where missing. Throws FileError.
void makeFolder(const std::filesystem::path& folder);

/// The folder's entry of that name, whatever its case; an exact match wins. A name that is not bare finds nothing.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

/// Whether the system hides the file from its folder's listing: a name that starts with a dot, and on Windows a file
/// marked hidden or system.
bool isHiddenFile(const std::filesystem::path& file);

/// Whether the name means one file directly inside a folder, on every operating system.
bool isBareFileName(std::string_view name);
/// What follows the last folder of a typed path, with either kind of slash, as a safe name. Blank stays blank.
std::string bareFileName(std::string_view path);
/// A bare file name made from any text: what a name cannot hold becomes "_".
std::string safeFileName(std::string_view text);

} // namespace talvs
