// The postings of the checkrun area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "shell/screens/checkrun.h"

namespace talvs::nothing_lost {
namespace {

// An entry names the work to be done beforehand, the clerk's action, and the way to the same
// action on the screen: the screen itself, the steps leading to the button, and then what is
// pressed. The tables written and, except for Void, the lock follow.
const AreaPostings checkrunPostings{[] {
    // These steps have names because later postings need them as preparation, in this order: pay
    // can be calculated from posted timecards, and checks printed once calculated.
    const Work post = &Clerk::postTimecards;
    const Work calculate = &Clerk::calculatePay;
    const Work print = &Clerk::printChecks;
    const Work bill = &Clerk::invoice;

    // The two close boxes of PayCalculation answer the calculator's questions for the week ending
    // and check dates.
    return std::vector<Posting>{
        {.name = "TimecardPosting",
         .press = post,
         .way = {screens::vdocheck, {}, {"Validate & Process"}},
         .writes = {"empltrns", "postempt"},
         .lock = &payCycleLock},
        {.name = "PayCalculation",
         .preparation = {post},
         .press = calculate,
         .way = {screens::vdocheck, {"Posted Timecards"}, {"Pay Calculator", "close box", "close box"}},
         .writes = {"postempt", "prdeduct", "prsnapc", "deduback"},
         .lock = &payCycleLock},
        {.name = "DeleteCheck",
         .preparation = {post, calculate, print, bill},
         .press = &Clerk::deleteCheck,
         .way = {screens::vdocheck, {"Preview Checks"}, {"DELETE CHECK", "OK"}},
         .writes = {"prdeduct", "postback", "prsnapc"},
         .lock = &payCycleLock},
        {.name = "Append",
         .preparation = {post, calculate, print},
         .press = &Clerk::append,
         .way = {screens::get_ck, {"DirDep", "Close"}, {"Append", "OK"}},
         .writes = {"prsnpsht", "deduhist", "apsnpsht", "aptrans", "acccheck"},
         .lock = &payCycleLock},
        {.name = "Void",
         .preparation = {&Clerk::finishWeek},
         .press = &Clerk::voidCheck,
         .way = {screens::payedit, {"Last"}, {"VOID CHECK", "OK"}},
         .writes = {"aptrans", "aplist", "apsnpsht", "postback", "prsnpsht"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
