#pragma once

#include "quarterly/newhire/records.h"

#include <filesystem>
#include <optional>

// The new-hire list and file: the employees who started an assignment in a date range.
namespace talvs::quarterly {

/// A name held as "LAST, FIRST M.": the first given name cut to 16, the middle initial, the last name cut to 30.
struct SplitName {
    std::string fname, mname, lname;
};
SplitName splitName(const std::string& emp_name);

/// The employees whose earliest confirmed, finished or temp-to-hire assignment starts from `sdate` to `fdate`, with
/// an employee record and a known client, in name order, with the company's columns filled.
std::vector<newhire::NewHire> selectNewHires(const Database& db, Date sdate, Date fdate);

/// The list, kept in `folder` (the workstation's application folder) as `lastemp`, so that "Create File" writes the
/// list last printed on the workstation. Throws FileError.
void keepList(const std::filesystem::path& folder, const std::vector<newhire::NewHire>& hires);
/// The list last kept, or nothing when none has been kept on the workstation.
std::optional<std::vector<newhire::NewHire>> keptList(const std::filesystem::path& folder);

/// The whole file: a header line for each row of `gaheader`, a W4 line for each new hire, the trailer of the first
/// row of `gafooter`. Throws a Refusal when there is no trailer row.
std::string newHireFile(const Database& db, const std::vector<newhire::NewHire>& hires, Date today);

} // namespace talvs::quarterly
