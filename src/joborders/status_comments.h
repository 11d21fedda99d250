#pragma once

#include "data/clients.h"
#include "joborders/staffing.h"

// The entries in the contact logs that are offered when an assignment takes a new status.
namespace talvs::joborders {

struct StatusComment {
    enum class Log { Employee, Client };

    std::string question;
    std::string title;
    Log log = Log::Employee;
    std::string number; // of the employee or the client
    std::string text;
};

/// For a line that is changing to `statusCode`. Nothing when it has that status already, or the status has no comment.
std::optional<StatusComment> commentOn(const StaffingLine& line, const std::string& statusCode, const Joborder& order,
                                       const Arcustmr& client);
void logComment(const Database& db, const StatusComment& comment, DateTime now, const std::string& initials);

/// An employee's name, filled with blanks to the width of its column.
std::string nameAtFullWidth(const std::string& emp_name);

} // namespace talvs::joborders
