// The postings of the outside area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/statuses.h"
#include "outside/call_service.h"
#include "outside/web_applicants.h"
#include "shell/screens/outside.h"
#include "support/call_service_product.h"
#include "support/web_applicants.h"

namespace talvs::nothing_lost {
namespace {

/// The calling product has phoned everyone on file: every other person declined, the rest are interested.
void callEveryone(Clerk& clerk)
{
    static std::optional<CallServiceProduct> product;
    product.emplace();
    Progress silent;
    std::set<std::string> every;
    for (const Status& status : statuses)
        every.insert(status.code);
    outside::sendToCallService(clerk.db(), outside::connectCallService(clerk.db()),
                               {outside::CallMode::Employees, every}, silent);
    product->execute("UPDATE callservice SET lastcalled = '2026-06-23 10:00:00', available = id % 2, failed = 0");
}

void retrieveCalls(Clerk& clerk)
{
    Progress silent;
    outside::retrieveFromCallService(clerk.db(), outside::connectCallService(clerk.db()), "TES",
                                     DateTime(wednesday, 10, 0), silent);
}

/// The web applicant service has one application ready.
void readyWebApplication(Clerk& clerk)
{
    WebApplicantService::instance().serve(clerk.db());
}

void importWebApplication(Clerk& clerk)
{
    Progress quiet;
    Clock clock;
    clock.set(DateTime(wednesday, 10));
    outside::importApplicants(
        clerk.db(), outside::cutDownload(outside::currentForm(), WebApplicantService::oneApplicant),
        outside::ImportStyle::Current, "TES", clock, [](const std::string&) { return true; }, quiet);
}

const AreaPostings outsidePostings{[] {
    return std::vector<Posting>{
        {.name = "CallResults",
         .preparation = {callEveryone},
         .press = retrieveCalls,
         .way = {screens::callservice, {}, {"Retrieve Data From Call Service", "Cancel", "OK"}},
         .writes = {"prcontac", "premploy"},
         .lock = &outside::callServiceLock},
        {.name = "WebApplicantImport",
         .preparation = {readyWebApplication},
         .press = importWebApplication,
         .way = {screens::talvsweb_dl, {}, {"Download Prepared Applications", "OK"}},
         .writes = {"premploy", "pradmin", "premplo2", "pallskill", "prcontac", "prcity"},
         .lock = &outside::webDownloadLock},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
