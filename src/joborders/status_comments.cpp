/*
 * Words the contact-log entry offered for a status change and stores it if asked. commentOn is
 * free of side effects: it returns the question to put and the finished text, and logComment later
 * writes that text to the client's or the employee's log.
 */
#include "joborders/status_comments.h"

#include "data/contacts.h"
#include "platform/core/text.h"

namespace talvs::joborders {

std::string nameAtFullWidth(const std::string& emp_name)
{
    return padded(emp_name, recordType<StaffingLine>()[&StaffingLine::emp_name].width);
}

std::optional<StatusComment> commentOn(const StaffingLine& line, const std::string& statusCode, const Joborder& order,
                                       const Arcustmr& client)
{
    if (statusCode == line.job_status)
        return std::nullopt;

    // The log decides whose number is kept, and logComment relies on that pairing. For "LPM" the
    // text reads like "LPM -- NAME ABC-0007".
    const auto offer = [&](const std::string& about, StatusComment::Log log, const std::string& text) {
        return StatusComment{.question = "Do you want to add a \"" + statusCode + "\" comment for " + about + "?",
                             .title = "Confirm " + statusCode + " Comment",
                             .log = log,
                             .number = log == StatusComment::Log::Client ? order.custno : line.emp_number,
                             .text = statusCode + " -- " + text + " " + order.jobno};
    };
    if (statusCode == status::leftMessage || statusCode == status::accepted)
        return offer(trimmed(line.emp_name), StatusComment::Log::Employee, trimmed(client.name));
    // Here both names keep their full column width, unlike the trimmed ones of the other statuses.
    if (statusCode == status::rejected) {
        const int nameWidth = recordType<Arcustmr>()[&Arcustmr::name].width;
        return offer(nameAtFullWidth(line.emp_name), StatusComment::Log::Employee, padded(client.name, nameWidth));
    }
    // These go to the client's log, so the text must identify the employee: "NER -- NAME -
    // 123456789 JOB ABC-0007".
    if (statusCode == status::tempToHire || statusCode == status::notEligibleForRehire) {
        const std::string employee = trimmed(line.emp_name) + " - " + line.emp_number;
        return offer(employee + " to the sales records", StatusComment::Log::Client, employee + " JOB");
    }
    return std::nullopt;
}

void logComment(const Database& db, const StatusComment& comment, DateTime now, const std::string& initials)
{
    if (comment.log == StatusComment::Log::Client)
        db.insert(arcontac, clientContact(comment.number, now, initials, comment.text));
    else
        db.insert(prcontac, employeeContact(comment.number, now, initials, comment.text));
}

} // namespace talvs::joborders
