/*
 * Runs one HTTPS server with a download page and a SOAP service for the whole test program, and
 * writes their addresses into the settings of a test's database.
 */
#include "support/web_applicants.h"

#include "data/settings.h"
#include "platform/store/database.h"

namespace talvs {

// Three tables parted by lines of tildes; the key 7 ties the skill and the cities to the
// applicant.
const std::string WebApplicantService::oneApplicant =
    "pk,recordid,lname,fname,mname,emp_phone\r\n7,000000001,Smith,Ann,Lee,(217)555-0101\r\n~~\n"
    "pk,skill,value\r\n7,welder,T\r\n~~~\npk,city\r\n7,Peoria\r\n7,Decatur\r\n";

WebApplicantService& WebApplicantService::instance()
{
    // Never destroyed: it serves whichever test asks, until the program ends.
    static WebApplicantService* const service = [] {
        auto* made = new WebApplicantService;
        made->server.serve("/download", [](const HttpsServer::Request&) {
            return HttpsServer::Answer{.body = "<h1>Prepared applications</h1>"};
        });
        // The answer is read at each call, so a test can change it at any time, and the change
        // lasts into later tests.
        made->service.offer("getskills", {"fein", "password", "folder", "owner"},
                            [made](const std::map<std::string, std::string>&) { return made->answer; });
        return made;
    }();
    return *service;
}

void WebApplicantService::serve(const Database& db) const
{
    db.set(maker::webPageBase, server.address("/"));
    db.set(maker::webService, service.descriptionAddress());
    db.set(maker::webAlternateService, service.descriptionAddress());
    db.set(maker::webDomain, "applicants.example.com");
    db.set(maker::webAlternateOwner, "123456789");
}

} // namespace talvs
