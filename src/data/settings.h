#pragma once

#include "platform/core/text.h"
#include "platform/store/database.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every setting that the program keeps: a value kept once under a name rather than a row of a table. Each is declared
// here with its name, the value it has until first set, and, where a box or talvs-init takes it, the most characters
// that it holds. A setting is named `<group>.<name>`: the group is the screen or routine that keeps it, the name its
// value's short name. A name that data directories already hold changes only through `renamedSettings` below.
namespace talvs {

/// The value last set, or nothing when it never was: for a setting whose "never saved" differs from its fallback.
template <class T>
std::optional<T> saved(const Database& db, const Setting<T>& setting)
{
    const std::optional<Value> value = db.readSetting(setting.name);
    return value ? std::optional<T>(value->as<T>()) : std::nullopt;
}

// ---- Kept by the data directory, for every workstation ----

/// What all workstations share of the open pay cycle.
namespace ckdate {
inline const Setting<Date> cc_wkend{"ckdate.cc_wkend"};
inline const Setting<Date> cc_check{"ckdate.cc_check"};
/// The next check number; empty until checks have been printed.
inline const Setting<std::string> cc_cknum{"ckdate.cc_cknum"};
} // namespace ckdate

/// The numbers and totals of the latest invoice run.
namespace savinv {
inline const Setting<std::int64_t> pp_invstart{"savinv.pp_invstart"}; // its first invoice number
inline const Setting<std::int64_t> pp_invnum{"savinv.pp_invnum"};     // the next invoice number
inline const Setting<std::int64_t> pp_nbrinv{"savinv.pp_nbrinv"};     // how many invoices
inline const Setting<Decimal> pp_totdol{"savinv.pp_totdol"};          // their total with sales tax
inline const Setting<std::int64_t> pp_numpay{"savinv.pp_numpay"};     // how many pay-no-bill lines
inline const Setting<Decimal> pp_paytot{"savinv.pp_paytot"};          // their total
inline const Setting<Decimal> pp_tax{"savinv.pp_tax"};                // sales tax
inline const Setting<Decimal> pp_tottx{"savinv.pp_tottx"};            // taxable
inline const Setting<Decimal> pp_dpaid{"savinv.pp_dpaid"};            // not taxable
} // namespace savinv

namespace magw201fd {
/// Set by the first "Create W2 Data" in a data directory: until then `w2tot` and `w2data2001` are missing.
inline const Setting<bool> created{"magw201fd.created"};
} // namespace magw201fd

/// How the firm that collects debts and supplies credit reports is reached.
namespace collection_partner {
inline const Setting<std::string> mailbox{"collection_partner.mailbox"};
inline const Setting<std::string> telephone{"collection_partner.telephone", {}, 20};
} // namespace collection_partner

/// The user name and password hash of the master log-in, which no row of `datadict` holds.
inline const Setting<std::string> masterName{"master name"};
inline const Setting<std::string> masterPassword{"master password"};

/// Grows with every save of a batch of client payments (`arpayments`), which tells one saved batch from another.
inline const Setting<std::int64_t> paymentBatchSerial{"arpayments.serial"};

/// The payees last picked for the quarterly reconciliation's federal deposit, FICA, Medicare, unemployment and the
/// last pick; a value that was never saved reads as empty.
namespace qtrstuff {
inline const std::array<Setting<std::string>, 5> codes{{{"qtrstuff.xxxmfdcode"},
                                                        {"qtrstuff.xxxmficode"},
                                                        {"qtrstuff.xxxmmdcode"},
                                                        {"qtrstuff.xxxmuncode"},
                                                        {"qtrstuff.xxxmapcode"}}};
inline const std::array<Setting<std::string>, 5> names{{{"qtrstuff.xxxmfdname"},
                                                        {"qtrstuff.xxxmfiname"},
                                                        {"qtrstuff.xxxmmdname"},
                                                        {"qtrstuff.xxxmunname"},
                                                        {"qtrstuff.xxxmapname"}}};
} // namespace qtrstuff

/// The payees last picked for the state reconciliation: state tax and state unemployment.
namespace qsrstuff {
inline const Setting<std::string> mstcode{"qsrstuff.xxxmstcode"};
inline const Setting<std::string> mstname{"qsrstuff.xxxmstname"};
inline const Setting<std::string> muscode{"qsrstuff.xxxmuscode"};
inline const Setting<std::string> musname{"qsrstuff.xxxmusname"};
} // namespace qsrstuff

namespace statefiles {
/// The contact person (`what` "contact") or telephone ("telephone") of one state's wage file.
inline Setting<std::string> contact(const std::string& state, std::string_view what)
{
    return {"statefiles." + lower(state) + "." + std::string(what), {}, what == "telephone" ? 15 : 27};
}
} // namespace statefiles

/// The six dates of the financial statements screen, which the next window opens with on any workstation.
namespace defincome {
inline const Setting<Date> mystart2{"defincome.mystart2"};
inline const Setting<Date> myend2{"defincome.myend2"};
inline const Setting<Date> mystart3{"defincome.mystart3"};
inline const Setting<Date> myend3{"defincome.myend3"};
inline const Setting<Date> mystart4{"defincome.mystart4"};
inline const Setting<Date> myend4{"defincome.myend4"};
} // namespace defincome

namespace yearend::purgenyr {
/// The name of the year copy that the last new-year purge made.
inline const Setting<std::string> year_copy{"purgenyr.year_copy"};
} // namespace yearend::purgenyr

/// The periods of a skill or workers' compensation analysis, which the next one opens with.
struct PeriodSettings {
    Setting<Date> currentFrom, currentTo, quarterFrom, quarterTo, yearFrom, yearTo;
    Setting<std::string> quarterNumber;
};
inline const PeriodSettings wcmem{{"wcmem.wc_cur_f"}, {"wcmem.wc_cur_t"}, {"wcmem.wc_qtr_f"},      {"wcmem.wc_qtr_t"},
                                  {"wcmem.wc_ytd_f"}, {"wcmem.wc_ytd_t"}, {"wcmem.wc_wqtr", {}, 1}};
inline const PeriodSettings rwcmem{{"rwcmem.rwc_cur_f"},      {"rwcmem.rwc_cur_t"}, {"rwcmem.rwc_qtr_f"},
                                   {"rwcmem.rwc_qtr_t"},      {"rwcmem.rwc_ytd_f"}, {"rwcmem.rwc_ytd_t"},
                                   {"rwcmem.rwc_wqtr", {}, 1}};

/// The accrual rules last saved, one setting for each rule: vacation's named "vacmem.vac" and sick pay's
/// "sikmem.sik", each followed by the rule's short name (`maxhrs`, `start`, `hrs1` ..., in `saved_settings.cpp`).
inline constexpr std::string_view vacationRules = "vacmem.vac";
inline constexpr std::string_view sickPayRules = "sikmem.sik";

/// How an agency reaches whoever supplies its TALVS, and outside services. Each is blank, unless it says otherwise,
/// until set with `talvs-init DIR --set NAME=VALUE`.
namespace maker {

/// The longest mail address and host name that the mail and name standards allow, and a web address that every
/// browser takes.
constexpr int mailAddressWidth = 254;
constexpr int hostWidth = 253;
constexpr int addressWidth = 2000;

/// Where custom skill screens are mailed to become online applications.
inline const Setting<std::string> applicationMailbox{"application-mailbox", {}, mailAddressWidth};
inline const Setting<std::string> salesTelephone{"sales-telephone", {}, 20};
/// The host of the web service that gives driving directions.
inline const Setting<std::string> mapService{"map-service", {}, hostWidth};

/// How the automated calling product's database is reached: an ODBC connection string. A user name is no secret.
inline const Setting<std::string> callServiceConnection{
    "call-service-connection",
    "DSN=Callservice Database;DriverId=281;FIL=MS Access;MaxBufferSize=2048;PageTimeout=5;UID=admin;", 1024};
/// The job board that takes job orders from partner software, and the agency's referral code there.
inline const Setting<std::string> jobBoardHost{"job-board-host", {}, hostWidth};
inline const Setting<std::string> jobBoardReferral{"job-board-referral-code", {}, 7};
/// Where the tax-credit filing service takes its pay data by mail.
inline const Setting<std::string> taxCreditIntake{"tax-credit-intake", {}, mailAddressWidth};

/// The web applicant service: the https address under which its page `download` lies, its service description
/// (…/service?WSDL), that of its second server for the right-click download, the domain shown at the screen's foot,
/// and the nine-digit owner value that the second server is sent in place of the user's initials.
inline const Setting<std::string> webPageBase{"talvsweb_dl.page_base", {}, addressWidth};
inline const Setting<std::string> webService{"talvsweb_dl.service", {}, addressWidth};
inline const Setting<std::string> webAlternateService{"talvsweb_dl.alternate_service", {}, addressWidth};
inline const Setting<std::string> webDomain{"talvsweb_dl.domain", {}, hostWidth};
inline const Setting<std::string> webAlternateOwner{"talvsweb_dl.alternate_owner", {}, 9};
/// The older web download: the https address under which its page `login/` lies, and its service description
/// (…/soap/server?wsdl).
inline const Setting<std::string> oldWebPageBase{"talvsweb.page_base", {}, addressWidth};
inline const Setting<std::string> oldWebService{"talvsweb.service", {}, addressWidth};

/// What `talvs-init --set` may change.
inline const std::array settings{&applicationMailbox, &salesTelephone,      &mapService,      &callServiceConnection,
                                 &jobBoardHost,       &jobBoardReferral,    &taxCreditIntake, &webPageBase,
                                 &webService,         &webAlternateService, &webDomain,       &webAlternateOwner,
                                 &oldWebPageBase,     &oldWebService};

} // namespace maker

// ---- Kept by each workstation for itself, in its own folder's database ----

/// The name that the first log-in of a run starts with; blank unless offerLogIn() has set one.
inline const Setting<std::string> offeredUser{"offered_user"};

/// The ticked codes that a code list keeps from one run to the next, as codes joined by commas: the job types of
/// `getjtyp`, the statuses of `getsrsta` and of `gettrdat`, and the statuses of the automated calling list
/// (`defscstat`). Never saved is not the same as none ticked.
inline const Setting<std::string> skdefa{"SKDEFA"};
inline const Setting<std::string> defsstat{"defsstat"};
inline const Setting<std::string> defastat{"defastat"};
inline const Setting<std::string> defscstat{"defscstat"};

/// The benefit report's criteria as it was last run (`BenefitCriteria::saved()`).
inline const Setting<std::string> genben2{"genben2"};
/// The statuses ticked for the drug-screen and the optional-skill expiration reports, kept as the lists above.
inline const Setting<std::string> getdrugstacode{"getdrugstacode"};
inline const Setting<std::string> getoptskilcode{"getoptskilcode"};

/// The job order listing's criteria, one setting each, named "jobstform." and the criterion's short name
/// (`mxxxopen` ..., in `listing.cpp`).
inline constexpr std::string_view jobListingCriteria = "jobstform.";

/// The posting defaults of time entry.
namespace vesplund {
inline const Setting<Date> mm_batdate{"vesplund.mm_batdate"};        // batch date
inline const Setting<Date> mm_wendate{"vesplund.mm_wendate"};        // week-ending date
inline const Setting<Date> mm_fdate{"vesplund.mm_fdate"};            // from
inline const Setting<Date> mm_tdate{"vesplund.mm_tdate"};            // to
inline const Setting<Date> mm_date{"vesplund.mm_date"};              // entry date
inline const Setting<std::string> mm_bnumber{"vesplund.mm_bnumber"}; // batch number
} // namespace vesplund

/// The colours of the calendar's days, as red + 256 green + 65,536 blue.
namespace month_colors {
inline const Setting<std::int64_t> allUnfilled{"month_colors.colorpicker3", 0x4040FF};
inline const Setting<std::int64_t> mixed{"month_colors.colorpicker1", 0x00FFFF};
inline const Setting<std::int64_t> allFilled{"month_colors.colorpicker2", 0x00FF00};
} // namespace month_colors

namespace talvsserver {
/// The name of the paycard server's data source in the ODBC driver manager.
inline const Setting<std::string> data_source{"talvsserver.data_source", "talvsserver", 32};
} // namespace talvsserver

/// The period of the gross sales report, which the next one opens with.
namespace defadate {
inline const Setting<Date> defastart{"defadate.defastart"};
inline const Setting<Date> defaend{"defadate.defaend"};
} // namespace defadate

/// Where the state wage files are written, and the folder of the removable drive that they are copied to.
namespace statefiles {
inline const Setting<std::string> folder{"statefiles.folder"};
inline const Setting<std::string> drive_a{"statefiles.drive_a"};
} // namespace statefiles

// ---- Names that have changed ----

/// A setting that was kept under another name. The upgrade moves the value from `from` to `to`, so that a company keeps
/// it; a value that `to` already holds wins. Give a rename a new `Schema::version`, so that the upgrade runs and a
/// workstation with an older program stops writing the old name.
struct RenamedSetting {
    std::string_view from;
    std::string_view to;
};
/// Oldest first, for a name may change twice.
inline constexpr std::array<RenamedSetting, 0> renamedSettings{};

/// Moves each value kept under an old name to its new one, in the caller's transaction.
void renameSettings(const Database& db, std::span<const RenamedSetting> renames);

} // namespace talvs
