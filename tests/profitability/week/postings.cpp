// The postings of the profitability area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/job_orders.h"
#include "profitability/staffer_productivity.h"
#include "shell/screens/profitability.h"

namespace talvs::nothing_lost {
namespace {

/// Staffers as a user may have typed them.
void lowerCaseStaffers(Clerk& clerk)
{
    clerk.db().from(joborder).update({{&Joborder::tookit, Term("pat")}});
}

void upperCaseStaffers(Clerk& clerk)
{
    profitability::upperCaseStaffers(clerk.db());
}

const AreaPostings profitabilityPostings{[] {
    return std::vector<Posting>{
        {.name = "StafferNames",
         .preparation = {lowerCaseStaffers},
         .press = upperCaseStaffers,
         .way = {screens::dogmgp, {}, {"OK"}},
         .writes = {"joborder"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
