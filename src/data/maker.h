#pragma once

#include "platform/store/table.h"

// How an agency reaches whoever supplies its TALVS, and outside services.
// Each is blank, unless it says otherwise, until set with `talvs-init DIR --set NAME=VALUE`.
namespace talvs::maker {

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

inline const std::array settings{&applicationMailbox, &salesTelephone,      &mapService,      &callServiceConnection,
                                 &jobBoardHost,       &jobBoardReferral,    &taxCreditIntake, &webPageBase,
                                 &webService,         &webAlternateService, &webDomain,       &webAlternateOwner,
                                 &oldWebPageBase,     &oldWebService};

} // namespace talvs::maker
