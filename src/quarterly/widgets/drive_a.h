#pragma once

#include "quarterly/diskette/lines.h"
#include "shell/workstation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// "Drive A": the folder that stands for the diskette drive, picked once and remembered by the workstation, and the copy
// of a file's lines onto as many diskettes as they need.
namespace talvs::quarterly {

/// The workstation's drive A, asking for it the first time. Nothing when the clerk cancels.
std::optional<std::filesystem::path> driveA(Workstation& station, bool askAgain = false);

/// What a file's copy onto diskettes says and how many lines a diskette holds.
struct DisketteCopy {
    std::string doneTitle;                                 // the title of "All finished - Thank you"
    std::string diskTitle = "State W2 Mag Media Diskette"; // after "Disk N " when each diskette is asked for
    int linesPerDiskette = diskette::linesPerDiskette;
};

/// "COPY THE FILE TO DISKETTE": asks how many diskettes, asks for each in turn and writes it, then says it has
/// finished. Gives false when the clerk cancelled or a diskette could not be written (said in a message).
bool copyToDiskettesAsked(Workstation& station, const std::vector<std::string>& lines, const DisketteCopy& copy);
bool copyToDiskettesAsked(Workstation& station, const std::vector<std::string>& lines, const std::string& doneTitle);

} // namespace talvs::quarterly
