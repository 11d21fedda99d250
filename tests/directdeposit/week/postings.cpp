// The postings of the directdeposit area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/employees.h"
#include "directdeposit/paycards.h"
#include "shell/screens/directdeposit.h"

namespace talvs::nothing_lost {
namespace {

/// Two employees hold paycards that have not gone out.
void givePaycards(Clerk& clerk)
{
    for (const Premploy& employee : clerk.db().from(premploy).limit(2).all()) {
        AddEmpInfo facts = extraFacts(clerk.db(), employee.emp_number);
        facts.log1 = true;
        clerk.db().update(add_emp_info, facts);
    }
}

void markPaycardsSent(Clerk& clerk)
{
    std::vector<std::string> numbers;
    for (const directdeposit::CardHolder& holder : directdeposit::unsentHolders(clerk.db()))
        numbers.push_back(holder.emp_number);
    directdeposit::markSent(clerk.db(), numbers, wednesday);
}

const AreaPostings directdepositPostings{[] {
    return std::vector<Posting>{
        {.name = "PaycardsSent",
         .preparation = {givePaycards},
         .press = markPaycardsSent,
         .way = {screens::instant_cardsend, {}, {"Create File", "OK", "OK"}},
         .writes = {"add_emp_info"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
