/*
 * Finds the folder that plays the diskette drive and writes a file's lines there, one diskette at
 * a time. The copy first has the number of diskettes confirmed, then gets the folder, then prompts
 * for and writes each diskette in turn. The folder is remembered in the workstation's home
 * settings, so later copies ask again only when it is gone.
 */
#include "quarterly/widgets/drive_a.h"

#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "quarterly/state_diskette.h"

namespace talvs::quarterly {

std::optional<std::filesystem::path> driveA(Workstation& station, bool askAgain)
{
    const std::string kept = trimmed(station.home.get(statefiles::drive_a));
    std::error_code error;
    // The error code keeps an unreachable folder from throwing: it counts as no directory, and the
    // clerk is asked again.
    if (!askAgain && !kept.empty() && std::filesystem::is_directory(kept, error))
        return std::filesystem::path(kept);
    const auto chosen = chooseFile({.kind = FileQuestion::Kind::Folder,
                                    .title = "The folder that stands for Drive A",
                                    .start = kept.empty() ? station.home.directory() : std::filesystem::path(kept)});
    if (!chosen)
        return std::nullopt;
    // Stored only after a choice, so cancelling keeps the folder remembered before.
    station.home.set(statefiles::drive_a, chosen->string());
    return chosen;
}

bool copyToDiskettesAsked(Workstation& station, const std::vector<std::string>& lines, const std::string& doneTitle)
{
    // Takes the default diskette title and line count from `DisketteCopy`.
    return copyToDiskettesAsked(station, lines, DisketteCopy{.doneTitle = doneTitle});
}

bool copyToDiskettesAsked(Workstation& station, const std::vector<std::string>& lines, const DisketteCopy& copy)
{
    const std::string& doneTitle = copy.doneTitle;
    const int count = diskette::diskettesFor(static_cast<std::int64_t>(lines.size()), copy.linesPerDiskette);
    const std::string question = "This will require " + std::to_string(count) + (count == 1 ? " disk" : " disks");
    // 0 is the first button, "OK"; any other answer ends the copy before a folder is asked for.
    if (showMessage({.text = question,
                     .title = "How many disks will this require?",
                     .icon = Icon::Stop,
                     .buttons = {"OK", "Cancel"}}) != 0)
        return false;
    const auto folder = driveA(station);
    if (!folder)
        return false;
    // Counts from 1, since the number appears in the prompt and also selects the diskette's share
    // of the lines.
    for (int index = 1; index <= count; ++index) {
        showMessage({.text = "Insert a blank formated diskette into \"Drive A\"",
                     .title = "Disk " + std::to_string(index) + " " + copy.diskTitle,
                     .icon = Icon::Stop});
        const std::filesystem::path file = disketteFile(*folder, index, count);
        try {
            makeFolder(file.parent_path());
            writeFile(file, diskette::diskette(lines, index, copy.linesPerDiskette));
        } catch (const FileError& failure) {
            // The first failure ends the copy. Diskettes written before it stay as they are.
            complain(failure.beneath("Diskette " + std::to_string(index) + " could not be written."), doneTitle);
            return false;
        }
    }
    inform("All finished - Thank you", doneTitle);
    return true;
}

} // namespace talvs::quarterly
