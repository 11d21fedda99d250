/*
 * Puts an unexpected error and the state of the program into text. errorSummary gives the short
 * form that is shown to the user, and errorListing puts the same summary ahead of sections on the
 * machine, the calling chain, the configuration, the data session and the user's settings. The
 * sections are plain lists of lines, joined at the end and passed through withoutSecrets as a
 * whole.
 */
#include "shell/main/error_listing.h"

#include "platform/core/text.h"
#include "platform/desktop/system.h"
#include "platform/forms/form.h"
#include "shell/main/branding.h"
#include "shell/workstation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace talvs {
namespace {

using Lines = std::vector<std::string>;

constexpr int numberWidth = 10;
const std::string rule(50, '=');

/// A message of a library may quote what it was given.
std::string withoutSecrets(std::string_view text)
{
    // Name and value are replaced together: "PGPASSWORD='a b' host=x" becomes "(withheld) host=x".
    // An unquoted value runs to the next white space. After the equals sign only blanks and tabs
    // are skipped, so an empty value does not swallow the start of the next line.
    static const QRegularExpression secret(R"(\b\w*(password|passwd|pwd|key)\s*=[ \t]*)" // a name such as PGPASSWORD
                                           R"(('(\\.|[^'\\])*'|"(\\.|[^"\\])*"|\S+))" // and its value, quoted or not,
                                           R"(|\w+://\S*@\S*)",                       // or an address with a log-in

                                           QRegularExpression::CaseInsensitiveOption);
    return toQt(text).replace(secret, "(withheld)").toStdString();
}

Lines machine()
{
    const SystemFacts facts = systemFacts();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is given as 0 by 0. The height comes first in the listing, so a
    // full HD screen reads "1080 by 1920".
    const QSize pixels = screen ? screen->size() : QSize(0, 0);
    // Labels are padded to eight characters so that the values line up.
    return {"DiskSpc " + std::to_string(facts.freeDiskBytes),
            "Screen  " + std::to_string(pixels.height()) + " by " + std::to_string(pixels.width()),
            "OS      " + facts.operatingSystem,
            "Vers(1) TALVS " + programVersion(),
            "Vers(2) Qt " + std::string(qVersion()),
            "Vers(3) " + QLocale::system().name().toStdString(),
            "SMode   " + programFolder().string(),
            "(1016)  " + std::to_string(facts.usedKilobytes) + " user object memory used",
            "(1001)  " + std::to_string(facts.availableKilobytes) + " pool available memory",
            "CPU     " + facts.processor,
            "Video   " + QGuiApplication::platformName().toStdString()};
}

/// From the program through its open windows to the function that failed.
Lines callingChain(const Failure& failure)
{
    Lines lines{"", rule, "            Calling Chain:", "", productName};
    for (const Form* form : Form::openForms())
        lines.push_back(form->windowTitle().toStdString());
    lines.push_back(failure.action);
    // The place of the failure is optional; without it the chain ends with the action.
    if (failure.where)
        lines.push_back(failure.where->function_name());
    lines.insert(lines.end(), {rule, ""});
    return lines;
}

/// The connection file is only named, since it says how to reach the server.
Lines configuration(const Workstation& station)
{
    // With no data open, db() is not called and the bare file name is left, which is looked for in
    // the current folder.
    const std::filesystem::path file = (station.hasData() ? station.db().directory() : "") / "database.toml";
    // The overload with an error code does not throw when the file system fails, so such a failure
    // reads as NOT AVAILABLE and the listing goes on.
    std::error_code ignored;
    const bool exists = std::filesystem::exists(file, ignored);
    return {rule, "            CONFIG file: " + file.string() + (exists ? "" : " NOT AVAILABLE"), rule, ""};
}

Lines dataSession(const Workstation& station)
{
    Lines lines{rule, "          Status listing of Current Data Session ", rule,
                "Workstation folder: " + station.home.directory().string()};
    if (station.hasData()) {
        lines.insert(lines.end(),
                     {"Data directory: " + station.db().directory().string(), "Engine: " + station.db().engine(),
                      "Table version: " + std::to_string(station.db().schema().version)});
    }
    return lines;
}

std::string rightNumbers(const Rights& rights)
{
    Lines numbers;
    // Rights are numbered from 1 up to and including rightCount. A user with rights 1, 3 and 7
    // gets "1 3 7".
    for (int number = 1; number <= rightCount; ++number) {
        if (rights.has(static_cast<Right>(number)))
            numbers.push_back(std::to_string(number));
    }
    return joined(numbers, " ");
}

Lines memory(const Workstation& station)
{
    return {"",
            rule,
            "            Memory listing",
            rule,
            "User: " + station.user,
            "Initials: " + station.initials,
            "Rights: " + rightNumbers(station.rights),
            "Documents folder: " + station.documentsFolder.string(),
            "Report dates: " + station.reportDates.first.text() + " to " + station.reportDates.last.text(),
            "Working date: " + station.workingDate.text()};
}

} // namespace

std::vector<std::string> errorSummary(const Failure& failure, std::int64_t number)
{
    // Only the last part of the path is reported below. The stand-by text has no slash, so
    // filename() returns it whole.
    const std::filesystem::path file = failure.where ? failure.where->file_name() : "(unknown place)";
    // The message and the action are filtered here as well, because the summary is also used
    // without the listing. Its order of lines matters: the error viewer takes the second and third
    // as its gist.
    return {"Error Number:" + fixed(number, numberWidth), withoutSecrets(failure.message),
            withoutSecrets(failure.action), file.filename().string(),
            "Line number:" + fixed(failure.where ? failure.where->line() : 0, numberWidth)};
}

std::string errorListing(const Workstation& station, const Failure& failure, std::int64_t number)
{
    std::string listing;
    // A carriage return goes before each section and between its lines, so {"a", "b"} adds
    // "\ra\rb".
    for (const Lines& section : {errorSummary(failure, number), machine(), callingChain(failure),
                                 configuration(station), dataSession(station), memory(station)})
        listing += "\r" + joined(section, "\r");
    return withoutSecrets(listing);
}

} // namespace talvs
