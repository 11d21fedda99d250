#pragma once

#include "quarterly/diskette/lines.h"

#include <filesystem>

// The state wage diskette: its lines built into `wsreport`, and copied to one diskette folder or several.
namespace talvs::quarterly {

/// The employer lines' values from the company record.
diskette::Employer diskEmployer(const Database& db);

/// Why the employer number cannot be written, or nothing.
std::optional<std::string> employerNumberProblem(const std::string& m_ein);

/// `g12a12e`: rebuilds `wsreport` from `msq` in one transaction. Throws a Refusal, leaving `wsreport` as it was,
/// when the employer number holds a dash, the tax table has no FICA row, or a value does not fit its field.
std::vector<std::string> g12a12e(const Database& db, const diskette::Screen& screen);

/// The lines of `wsreport`, in stored order, as the diskette holds them: folded to one byte a character as the
/// records are, since a maintenance program may have edited the table as it edits any, then padded or cut to 128.
std::vector<std::string> wsreportLines(const Database& db);

/// Writes the lines as `w2report` into `driveA` when one diskette holds them, and otherwise into its sub-folders
/// "Disk 1", "Disk 2" and so on. Gives the files written. Throws FileError.
std::vector<std::filesystem::path> copyToDiskettes(const std::vector<std::string>& lines,
                                                   const std::filesystem::path& driveA);

/// The file of diskette `index` of `count`.
std::filesystem::path disketteFile(const std::filesystem::path& driveA, int index, int count);

} // namespace talvs::quarterly
