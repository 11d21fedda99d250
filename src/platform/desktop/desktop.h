#pragma once

#include "platform/core/date.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Hands things to the user's other programs. Each function answers false when no program took the thing,
// so that the caller can say so in its own words, and throws FileError when a file cannot be read or written.
namespace talvs {

/// With its associated program. False also when there is no such file.
[[nodiscard]] bool openDocument(const std::filesystem::path& file);
/// In the word processor, first making a blank document of that name when there is none.
[[nodiscard]] bool openOrCreateDocument(const std::filesystem::path& file);
/// In the browser; "www.example.com" gets its "http://". False for a blank address and any but an http(s) one.
[[nodiscard]] bool openAddress(std::string_view address);

/// A message for the user to finish and send; the program itself sends nothing.
struct MailDraft {
    /// One address to an entry; blank entries are left out.
    std::vector<std::string> to;
    std::vector<std::string> bcc;
    std::string subject;
    std::string body;
    /// The body is HTML, in which the caller has put whatever came from a user through htmlEscaped().
    bool html = false;
    std::vector<std::filesystem::path> attachments;
};

/// Not blank, and with nothing in it that a mail program would read as a second address or another header.
bool isSingleMailAddress(std::string_view address);
/// In the mail program. Throws Refusal, naming it, for an entry that is not a single address.
[[nodiscard]] bool openMailDraft(const MailDraft& draft);

struct Appointment {
    /// In the user's local time.
    DateTime start;
    int durationMinutes = 0;
    std::string subject;
    std::string location;
    std::string body;
    std::string category;
    /// How long before the start the calendar reminds; nothing for no reminder.
    std::optional<int> reminderMinutes;
};

/// In the calendar program. False also when it has no start.
[[nodiscard]] bool openAppointment(const Appointment& appointment);

/// Starts the program for a file's absolute path or a web address, and says whether there was one.
using Opener = std::function<bool(const std::string& target)>;
/// Everything above ends in the one opener, which a test can replace. Returns the opener that it replaces.
Opener setOpener(Opener opener);

} // namespace talvs
