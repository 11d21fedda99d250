// The postings of the employees area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "documents/messages.h"
#include "shell/screens/employees.h"

namespace talvs::nothing_lost {
namespace {

const AreaPostings employeesPostings{[] {
    return std::vector<Posting>{
        {.name = "CarrierAdded",
         .press = [](Clerk& clerk) { documents::addCarrier(clerk.db()); },
         .way = {screens::mod_cellphone, {}, {"Add", "OK"}},
         .writes = {"cellphone"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
