/*
 * Builds the "Current Openings" grid over the job orders and returns the row picked from it. Both
 * public pickers go through one builder and differ in the filter, in the column that leads and in
 * where the grid starts.
 */
#include "timecards/widgets/opening_picker.h"

#include "data/job_orders.h"
#include "platform/forms/picker.h"
#include "shell/workstation.h"

namespace talvs::timecards {
namespace {

Picker<Opening> openingPicker(const Workstation& station, const Term& condition, GridColumns leading)
{
    // Tests the whole table, not the filtered list, so this refusal comes only when there are no
    // job orders at all.
    if (!station.db().from(joborder).exists())
        throw Refusal("No Joborders for the selected type - returning to program!", "No joborder for this type?");
    leading.push_back(column("Title", &Opening::jtitle).characters(26));
    leading.push_back(column("Start Date", &Opening::startdate));
    Picker picker{"Current Openings", listOpenings(station.db(), condition, station.can(Right::ViewStaff)), leading};
    // Sorted by client whichever column leads.
    return picker.orderBy({&Opening::name});
}

GridColumn clientColumn()
{
    return column("Client", &Opening::name).characters(30);
}

GridColumn jobColumn()
{
    return column("Job Order", &Opening::jobno);
}

} // namespace

std::optional<Opening> getajob(Workstation& station)
{
    return openingPicker(station, &Joborder::openings, {jobColumn(), clientColumn()}).pick();
}

std::optional<Opening> getajobt(Workstation& station, const std::string& jobno)
{
    return openingPicker(station, {}, {clientColumn(), jobColumn()}).startAt(&Opening::jobno, jobno).pick();
}

} // namespace talvs::timecards
