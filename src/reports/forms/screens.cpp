#include "reports/forms/screens.h"

#include "clients/departments.h"
#include "platform/forms/messages.h"
#include "reports/employee_queries.h"
#include "reports/forms/employee_screens.h"
#include "reports/forms/frame.h"
#include "reports/frame.h"
#include "reports/staffing.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/registry.h"
#include "shell/screens/reports.h"
#include "shell/workstation.h"

// The report actions of Reports > Staffing Reports. Each asks its criteria in its own order; none of the questions
// stops it, and only Cancel in the print dialog keeps it from printing.
namespace talvs::reports {
namespace {

void printContactReport(Workstation& station)
{
    const PrintTarget target = station.askPrintTarget();
    const DateRange dates = drange(station);
    station.printTo(target, gathered(phase::gather, Steps::One, [&] { return contactReport(station.db(), dates); }));
}

void printCurrentConfirmations(Workstation& station, Side side)
{
    ConfirmationCriteria criteria;
    PrintTarget target;
    if (side == Side::Staffer) {
        criteria.types = getjtyp(station);
        criteria.dates = drange(station);
        target = station.askPrintTarget();
    } else {
        criteria.dates = drange(station);
        target = station.askPrintTarget();
        criteria.types = getjtyp(station);
    }
    station.printTo(target, gathered(phase::select, Steps::Three,
                                     [&] { return currentConfirmations(station.db(), criteria, side); }));
}

void printCalendarConfirmations(Workstation& station, Side side)
{
    ConfirmationCriteria criteria;
    PrintTarget target;
    if (side == Side::Staffer) {
        criteria.types = getjtyp(station);
        criteria.dates = drange(station);
        target = station.askPrintTarget();
    } else {
        criteria.dates = drange(station);
        target = station.askPrintTarget();
        criteria.types = getjtyp(station);
    }
    station.printTo(target, gathered(phase::select, Steps::Three,
                                     [&] { return calendarConfirmations(station.db(), criteria, side); }));
}

DailyCriteria askStatusCriteria(Workstation& station, CodeSet types, StatusReportFilter (*ask)(Workstation&))
{
    StatusReportFilter filter = ask(station);
    return {.types = std::move(types),
            .statuses = std::move(filter.statuses),
            .dates = filter.dates,
            .client = std::move(filter.client)};
}

void printDailyConfirmations(Workstation& station, Side side)
{
    const PrintTarget target = station.askPrintTarget();
    CodeSet types = getjtyp(station);
    const DailyCriteria criteria = askStatusCriteria(station, std::move(types), gettrdat);
    station.printTo(target, gathered(phase::setUpMore, Steps::Three,
                                     [&] { return dailyConfirmations(station.db(), criteria, side); }));
}

void printJobOrdersEnding(Workstation& station, Side side)
{
    {
        ProgressWindow progress;
        progress.phase(phase::setUp);
        clients::update_cname1_bname(station.db());
    }
    const PrintTarget target = station.askPrintTarget();
    CodeSet types = getjtyp(station);
    const DailyCriteria criteria = askStatusCriteria(station, std::move(types), gettrdat);
    station.printTo(target, gathered(phase::setUpMore, Steps::Three,
                                     [&] { return jobOrdersEnding(station.db(), criteria, side); }));
}

void printAssignmentsEnded(Workstation& station)
{
    CodeSet types = getjtyp(station);
    const DailyCriteria criteria = askStatusCriteria(station, std::move(types), endassign_gettrdat);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target,
                    gathered(phase::setUpMore, Steps::Three, [&] { return assignmentsEnded(station.db(), criteria); }));
}

void printUnemployment(Workstation& station)
{
    Report report = gathered(phase::gather, Steps::One, [&] { return unemployment(station.db()); });
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printClosedOrders(Workstation& station)
{
    const CodeSet types = getjtyp(station);
    Report report = closedOrders(station.db(), types);
    station.printTo(station.askPrintTarget(), std::move(report));
}

template <auto print, Side side>
void by(Workstation& station)
{
    print(station, side);
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.function(screens::applcant, printContactReport);
    registry.function(screens::actjob, by<printCurrentConfirmations, Side::Client>);
    registry.function(screens::actjobs, by<printCurrentConfirmations, Side::Staffer>);
    registry.function(screens::daily, by<printDailyConfirmations, Side::Client>);
    registry.function(screens::dailysd, by<printDailyConfirmations, Side::Staffer>);
    registry.function(screens::actjob_cal, by<printCalendarConfirmations, Side::Client>);
    registry.function(screens::actjobe_cal, by<printCalendarConfirmations, Side::Employee>);
    registry.function(screens::actjobs_cal, by<printCalendarConfirmations, Side::Staffer>);
    registry.function(screens::edaily, by<printJobOrdersEnding, Side::Client>);
    registry.function(screens::edailysd, by<printJobOrdersEnding, Side::Staffer>);
    registry.function(screens::endassign, printAssignmentsEnded);
    registry.function(screens::emplump, printUnemployment);
    registry.function(screens::openrepc, printClosedOrders);
    registerEmployeeScreens(registry);
}

} // namespace talvs::reports
