// The postings of the reports area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "clients/departments.h"
#include "shell/screens/reports.h"
#include "week/nothing_lost/steps.h"

namespace talvs::nothing_lost {
namespace {

const AreaPostings reportsPostings{[] {
    return std::vector<Posting>{
        {.name = "ClientContactRefresh",
         .preparation = {newPersonnelContacts},
         .press = [](Clerk& clerk) { clients::update_cname1_bname(clerk.db()); },
         .way = {screens::edaily, {}, {}},
         .writes = {"arcustmr"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
