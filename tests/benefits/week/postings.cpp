// The postings of the benefits area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "benefits/calculation.h"
#include "benefits/saved_settings.h"
#include "shell/screens/benefits.h"

namespace talvs::nothing_lost {
namespace {

/// The calculators earn an hour for every ten worked, so that everyone paid has hours to show.
void accrueHourly(Clerk& clerk)
{
    benefits::AccrualSettings settings;
    settings.hrs1stday = 10;
    settings.earned1 = 1;
    settings.reached1 = 9999;
    settings.then1 = false;
    for (const benefits::Kind kind : {benefits::Kind::Vacation, benefits::Kind::SickPay})
        benefits::saveSettings(clerk.db(), kind, settings);
}

void accrue(Clerk& clerk, const benefits::Calculator& calculator)
{
    benefits::AccrualSettings settings;
    benefits::restoreSettings(clerk.db(), calculator.kind, settings);
    benefits::calculate(clerk.db(), calculator, settings, wednesday);
}

const AreaPostings benefitsPostings{[] {
    const Work post = &Clerk::postTimecards;
    const Work calculate = &Clerk::calculatePay;

    return std::vector<Posting>{
        {.name = "VacationAccrual",
         .preparation = {accrueHourly},
         .press =
             [](Clerk& clerk) {
                 accrue(clerk, {benefits::Kind::Vacation, benefits::Reach::Everyone, {}});
             },
         .way = {screens::figvac, {}, {"Calculate", "OK"}},
         .writes = {"benefit"}},
        {.name = "BatchSickPayAccrual",
         .preparation = {accrueHourly, post, calculate},
         .press =
             [](Clerk& clerk) {
                 accrue(clerk, {benefits::Kind::SickPay, benefits::Reach::Batch, {}});
             },
         .way = {screens::payfigsick, {}, {"Calculate", "OK"}},
         .writes = {"benefit"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
