/*
 * Asks for job types and then either lets the user pick one order from a list or prints the
 * openings. The list is built from a condition that is applied again to the chosen order before
 * its number is returned.
 */
#include "matching/forms/opening_lists.h"

#include "data/clients.h"
#include "platform/forms/messages.h"
#include "platform/forms/picker.h"
#include "shell/filters.h"

namespace talvs::matching {

using joborders::OrderSummary;

std::string pickJobOrder(Workstation& station, Orders which, const std::string& current)
{
    const Database& db = station.db();
    // Kept apart from the client restriction so that the final check can use it again without
    // asking for the types twice.
    const Term listed = ordersOf(which, getjtyp(station));
    const std::vector<OrderSummary> orders =
        joborders::uncountedOrders(db, listed && ofVisibleClient(db, &Joborder::custno, station.can(Right::ViewStaff)));
    // An empty list is reported and leaves the caller's order in place.
    if (orders.empty()) {
        complain("No Joborders for the selected type - returning to program!", "No joborder for this type?");
        return current;
    }

    const GridColumns columns{
        column("Client", &OrderSummary::name).characters(28), column("Job Number", &OrderSummary::jobno),
        column("Title", &OrderSummary::title).characters(24), column("Start", &OrderSummary::startdate)};
    const std::optional<std::string> chosen =
        Picker{which == Orders::Open ? "Current Openings" : "Job Orders Not In Openings List", orders, columns}
            .orderBy({&OrderSummary::name, &OrderSummary::jobno})
            .closingCancels()
            .pick(&OrderSummary::jobno);
    // Another workstation may have closed or reopened the order while the list was up.
    return chosen && db.from(joborder).where(listed).where(&Joborder::jobno, *chosen).exists() ? *chosen : current;
}

void openrept(Workstation& station)
{
    const CodeSet jobTypes = getjtyp(station);
    // The recount has to come before the report, which reads the stored orders.
    gemphav(station.db());
    station.print(openingsReport(station.db(), jobTypes));
}

} // namespace talvs::matching
