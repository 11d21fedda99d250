#pragma once

#include "data/web_download.h"
#include "platform/core/clock.h"
#include "platform/core/progress.h"
#include "platform/store/database.h"

#include <functional>

// Applications downloaded from the web applicant service, and their import as applicants (docs/web-download.md).
namespace talvs::outside {

/// One import at a time, over all the agency's workstations; taken on the agency's database.
inline const LockName webDownloadLock{"web download"};

/// How the applicants of a download are written: the current service, its second server (the right-click) and the
/// older service differ in a few fields.
enum class ImportStyle { Current, SecondServer, Older };

/// What differs between the two download screens.
struct WebForm {
    const char* screen;                       // the screen's short name
    const Setting<std::string>* pageBase;     // the page lies under it
    const char* page;                         // "download?" or "login/?"
    std::array<const char*, 3> pageKeys;      // of the FEIN, the password and the initials; the last may be null
    const Setting<std::string>* service;      // the description's address
    const Setting<std::string>* secondServer; // that of the right-click download; null for none
    const char* operation;
    bool sendsFolderAndOwner; // the call's third and fourth arguments
    std::chrono::milliseconds timeout;
    bool detailHeaders;                     // sections 2 and 3 begin with a line of column names
    std::vector<std::string> masterColumns; // the columns of section 1, in order
    ImportStyle style;                      // of a click; the right-click's differs in no text that has a width
};

/// talvsweb_dl, "Retrieve Online Applications".
const WebForm& currentForm();
/// talvsweb, the older download.
const WebForm& olderForm();

/// Who the service is asked about.
struct Account {
    std::string fein;     // as the company record holds it
    std::string password; // as typed; blank when this workstation holds none
    std::string initials;
};

/// The page address, each value trimmed and percent-encoded. Throws Refusal naming a blank setting.
std::string pageAddress(const WebForm& form, const Database& db, const Account& account);

/// What the service answered.
struct Download {
    std::vector<MasterTable> applicants;
    std::vector<SkillsTable> skills;
    std::vector<CitiesTable> cities;
    std::array<std::string, 3> sectionTexts; // as they came, for the three files
};
enum class Answer { Refused, NothingReady, Ready };
Answer readAnswer(const std::string& answer);
/// Cuts a ready answer into its sections and reads their rows. Throws Refusal, before anything is written, when a
/// separator is missing, a value cannot be read, or a text is too long for where the import would write it.
Download cutDownload(const WebForm& form, const std::string& answer);

/// Calls the service, the second server when `second`. Throws Refusal naming a blank setting, or what callSoap throws.
std::string callService(const WebForm& form, const Database& db, const Account& account, bool second,
                        Progress& progress);

/// Writes the three files aside and renamed in the workstation's folder, then empties and refills the three work
/// tables of `home` in one transaction.
void keepDownload(const Database& home, const Download& download);
/// The three work tables as the last download left them.
Download keptDownload(const Database& home);

/// Asked before an applicant whose name is already in the name index: true to add it anyway.
using AskDuplicate = std::function<bool(const std::string& name)>;

struct ImportOutcome {
    int imported = 0;
    int declined = 0;
    /// Names of applications left out because their key makes no employee number, or its number is taken.
    std::vector<std::string> skipped;
};

/// Adds each applicant of the download, whole, in a transaction of its own. An error stops it: the applicants
/// before it stay. Throws InUse while another workstation imports.
ImportOutcome importApplicants(const Database& db, const Download& download, ImportStyle style,
                               const std::string& initials, const Clock& clock, const AskDuplicate& ask,
                               Progress& progress);

/// "LAST, FIRST MIDDLE."
std::string applicantName(const MasterTable& applicant);
/// "W" and the key in eight digits, or for the older service "WEB" and the key; nothing when it does not fit.
std::optional<std::string> webEmployeeNumber(std::int64_t key, ImportStyle style);

} // namespace talvs::outside
