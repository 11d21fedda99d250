/*
 * Decides which layout a printout uses, from two option flags per family that are reached through
 * pointers to members. chooseForm() considers the standard layout first, then the company's own
 * file, then a file picked by the user, and stops at the first that applies. The family's last
 * question, if it has one, is asked only after the file picker has been shown.
 */
#include "shell/alternate_form.h"

#include "platform/forms/messages.h"
#include "platform/printing/layout/library.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

constexpr auto alert = "Alert";

struct Family {
    bool CompanyOptions::*alternate;
    bool CompanyOptions::*askFirst;
    const char* question;
    const char* filePrompt;
    const char* lastQuestion; // null for none
};

Family familyOf(FormFamily family)
{
    switch (family) {
    case FormFamily::Timecard:
        return {&CompanyOptions::c_timecard, &CompanyOptions::p_timecard,
                "Do you want to choose an alternate Timecard form?", "Select Timecard Form", nullptr};
    case FormFamily::Schedule: {
        // A schedule starts as a copy of the timecard entry, so it follows the same two options
        // and prompts and differs only in its last question.
        Family timecard = familyOf(FormFamily::Timecard);
        timecard.lastQuestion = "Continue to print Timecards with the selected form?";
        return timecard;
    }
    case FormFamily::Check:
        return {&CompanyOptions::c_paycheck, &CompanyOptions::p_paycheck,
                "Do you want to choose an alternate check form?", "Select Check Form",
                "Continue to print checks with the selected form?"};
    case FormFamily::Invoice:
        return {&CompanyOptions::c_invoice, &CompanyOptions::p_invoice,
                "Do you want to choose an alternate invoice form?", "Select Invoice Form",
                "Continue to print invoices with the selected form?"};
    }
    // Reached only by a value that is none of the enumerators.
    throw Error("Unknown family of forms");
}

std::optional<std::filesystem::path> pickLayoutFile(const std::filesystem::path& dataDirectory, std::string prompt)
{
    const std::filesystem::path reports = reportsFolder(dataDirectory);
    // Without a reports folder the picker gets an empty start path.
    return chooseFile({.title = "Select A Form",
                       .start = is_directory(reports) ? reports : std::filesystem::path(),
                       .filter = prompt + " (*" + layoutExtension + ")",
                       .button = "Select"});
}

} // namespace

bool chooseForm(const Workstation& station, FormFamily which, Report& report)
{
    const Family family = familyOf(which);
    const CompanyOptions& options = station.options;
    // With the alternate option off, the standard layout is set and nothing is asked. With it on,
    // the question appears only if `askFirst` is on too, and a "no" also leads to the standard
    // layout.
    if (!(options.*family.alternate) || (options.*family.askFirst && !confirm(family.question, alert))) {
        report.useStandardLayout();
        return true;
    }

    const std::filesystem::path& directory = station.db().directory();
    // An existing company file settles the matter: no picker, no last question, and `report` is
    // not touched here.
    if (companyLayoutFile(directory, report.layout()))
        return true;

    if (const auto file = pickLayoutFile(directory, family.filePrompt)) {
        report.useLayoutFile(*file);
    } else {
        complain(
            "You have not chosen an alternate form if you continue in the next step you will use the default form!",
            alert);
        report.useStandardLayout();
    }
    // A null question gives true at once, so a timecard goes on to print even after a cancelled
    // pick.
    return !family.lastQuestion || confirm(family.lastQuestion, alert);
}

} // namespace talvs
