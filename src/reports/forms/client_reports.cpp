#include "reports/client_reports.h"

#include "clients/departments.h"
#include "platform/forms/messages.h"
#include "reports/forms/client_type.h"
#include "reports/forms/frame.h"
#include "reports/forms/screens.h"
#include "reports/frame.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/report_by.h"
#include "shell/screens/reports.h"
#include "shell/workstation.h"

// The report actions of Reports > Client Reports that make their report themselves, and the two falloff programs
// that are run by name. Each asks its questions in its own order; only Cancel in the print dialog keeps it from
// printing.
namespace talvs::reports {
namespace {

void refreshContacts(Workstation& station)
{
    ProgressWindow progress;
    progress.phase(phase::setUp);
    clients::update_cname1_bname(station.db());
}

template <ClientOrder order>
void printRoster(Workstation& station)
{
    const ClientTypes types = askClientTypes();
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientRoster(station.db(), types, order));
}

void printRosterByDate(Workstation& station)
{
    const DateRange dates = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientRosterByDate(station.db(), dates));
}

template <bool attentionLine>
void printLabels(Workstation& station)
{
    if (attentionLine)
        refreshContacts(station);
    const ClientTypes types = askClientTypes();
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientLabels(station.db(), types, attentionLine));
}

void printInvoiceFalloff(Workstation& station)
{
    const DateRange dates = drange(station);
    refreshContacts(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, invoiceFalloff(station.db(), dates));
}

void printContactFalloff(Workstation& station)
{
    const DateRange dates = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, contactFalloff(station.db(), dates));
}

void printClientsNotInvoiced(Workstation& station)
{
    const DateRange dates = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientsNotInvoiced(station.db(), dates));
}

void printPayUtilization(Workstation& station)
{
    std::string client;
    const DateRange dates = drange_client(station, client);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, payUtilization(station.db(), dates, client));
}

void printCallbacks(Workstation& station)
{
    const screens::CallbackScope scope = getsdate(station);
    CallbackCriteria criteria{.dates = drange(station), .staffer = scope.initials, .justJobs = scope.justjobs};
    if (scope.initials)
        criteria.heading = *scope.initials;
    else if (scope.allsales) {
        criteria.allSalespeople = true;
        criteria.heading = "All Sales Persons";
    } else if (const Pick salesperson = getsman(station)) {
        criteria.salesperson = salesperson->number;
        criteria.heading = salesperson->name;
    }
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientCallbacks(station.db(), criteria));
}

void printSalesByHours(Workstation& station)
{
    const DateRange dates = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, salesByHours(station.db(), dates));
}

} // namespace

void registerClientReports(ScreenRegistry& registry)
{
    registry.function(screens::custnam, printRoster<ClientOrder::Name>);
    registry.function(screens::custnam_by_number, printRoster<ClientOrder::Number>);
    registry.function(screens::custnam_by_date, printRosterByDate);
    registry.function(screens::client_labels, printLabels<false>);
    registry.function(screens::client2, printLabels<true>);
    registry.function(screens::notinvoicedclient, printInvoiceFalloff);
    registry.function(screens::quendrix_contact, printContactFalloff);
    registry.function(screens::payutiliza, printPayUtilization);
    registry.function(screens::callback, printCallbacks);
    registry.function(screens::salesfighr, printSalesByHours);
    registry.function(screens::querycompanynotinvoiced, printClientsNotInvoiced);
    registry.function(screens::quendrixcontact, printContactFalloff);
    registry.function(screens::daterange_picker, [](Workstation& station) { daterange_picker(station); });
}

} // namespace talvs::reports
