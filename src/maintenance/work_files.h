#pragma once

#include "platform/store/record.h"

#include <filesystem>

// Free Disk Space: the program's own leftovers in a workstation's folder.
namespace talvs::maintenance {

/// A row of the list of leftovers.
struct WorkFile : Record {
    RECORD(WorkFile);
    COLUMN(whfile, Text<254>); // relative to the workstation folder, with "/" between folders
};

/// What stands in the list for the rows of the workstation's error log.
inline constexpr const char* errorLogEntry = "errorlog";

/// Whether a name holds a word of the keep list, in any case: the settings, the reverse search's criteria, the web
/// download's tables and files, and the like.
bool isKept(std::string_view name);

/// The leftovers in `folder`, in name order: the Outbox's mail drafts and appointments, and the files that an
/// interrupted write left aside. Nothing in a folder below that holds a data directory, nothing of the keep list, and
/// no loose file of the folder itself when it is also `dataDirectory`, where another workstation may be writing.
std::vector<std::string> workFiles(const std::filesystem::path& folder, const std::filesystem::path& dataDirectory);

/// Deletes one leftover that workFiles() listed. False when it is still there, because a program holds it open.
bool removeWorkFile(const std::filesystem::path& folder, const std::string& name);

} // namespace talvs::maintenance
