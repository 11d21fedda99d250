/*
 * Connects the matching functions to the entries by which the registry knows them. Small adapters
 * fix the open or closed argument of the shared order list, and the automatic match asks for an
 * order only when none was given.
 */
#include "matching/forms/screens.h"

#include "matching/forms/criteria_form.h"
#include "matching/forms/opening_lists.h"
#include "matching/search.h"
#include "shell/registry.h"

namespace talvs::matching {

namespace {

std::string pickOpenOrder(Workstation& station, const std::string& current)
{
    return pickJobOrder(station, Orders::Open, current);
}

std::string pickClosedOrder(Workstation& station, const std::string& current)
{
    return pickJobOrder(station, Orders::Closed, current);
}

void matchAutomatically(Workstation& station, const std::string& given)
{
    const std::string jobno = given.empty() ? pickOpenOrder(station, {}) : given;
    // Empty here means that the pick gave no order, since an empty `current` was passed in.
    if (jobno.empty())
        return;
    // Created after the pick, so the window is not up while the list is.
    ProgressWindow progress("Please wait while working...");
    doiquery(station.db(), jobno, station.today(), progress);
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<CriteriaForm>(screens::vjobsearch);
    registry.function(screens::doiquery, matchAutomatically);
    registry.function(screens::locjob, pickOpenOrder);
    registry.function(screens::locjob_not, pickClosedOrder);
    registry.function(screens::inqjob, pickOpenOrder);
    registry.function(screens::inqjob_not, pickClosedOrder);
    registry.function(screens::openrept, openrept);
}

} // namespace talvs::matching
