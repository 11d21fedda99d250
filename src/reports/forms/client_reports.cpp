/*
 * Runs the client reports: an action asks its criteria, takes a print target from the station,
 * builds the report from the database and hands both to printTo(). The plain functions keep their
 * answers in locals, so nothing carries over from one run to the next. The two list windows bind
 * their fields to locals that live as long as the window, while UtilizationForm holds its period,
 * client and history as members. The order of the statements is the order of the questions. The
 * actions are local to this file and are reached through the screen keys that
 * registerClientReports() ties them to.
 */
#include "reports/client_reports.h"

#include "clients/departments.h"
#include "data/code_tables.h"
#include "data/users.h"
#include "platform/forms/kit.h"
#include "platform/forms/messages.h"
#include "reports/forms/client_type.h"
#include "reports/forms/frame.h"
#include "reports/forms/screens.h"
#include "reports/frame.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/registry.h"
#include "shell/report_by.h"
#include "shell/screen.h"
#include "shell/screens/reports.h"
#include "shell/workstation.h"

// The report actions of Reports > Client Reports that make their report themselves, and the two falloff programs
// that are run by name. Each asks its questions in its own order; only Cancel in the print dialog keeps it from
// printing.
namespace talvs::reports {
namespace {

// Runs the update under a progress window that lasts just for this call, so the window is gone
// before the caller asks its next question.
void refreshContacts(Workstation& station)
{
    ProgressWindow progress;
    progress.phase(phase::setUp);
    clients::update_cname1_bname(station.db());
}

// The order is a template argument so that each instance is a plain function taking just the
// station, the form in which registerClientReports() hands actions to the registry.
template <ClientOrder order>
void printRoster(Workstation& station)
{
    const ClientTypes types = askClientTypes();
    // The target is asked in a statement of its own because C++ leaves open which argument of a
    // call is evaluated first; asked inside the printTo() call, the dialog could come after the
    // report was built.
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
    // Only printLabels<true> runs the update, and it does so before any question;
    // printLabels<false> begins with the client types.
    if (attentionLine)
        refreshContacts(station);
    const ClientTypes types = askClientTypes();
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, clientLabels(station.db(), types, attentionLine));
}

void printInvoiceFalloff(Workstation& station)
{
    const DateRange dates = drange(station);
    // Runs between the two questions, and in any case before invoiceFalloff() reads the database.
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
    // Starts empty and is handed to drange_client() to fill, so that call has to finish before
    // client is passed to the report.
    std::string client;
    const DateRange dates = drange_client(station, client);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, payUtilization(station.db(), dates, client));
}

// The scope is settled first and then picks one of three cases: a staffer's initials, all
// salespeople, or one salesperson from a list. Initials win if allsales is set as well, and the
// list opens only when neither is set.
void printCallbacks(Workstation& station)
{
    const screens::CallbackScope scope = getsdate(station);
    // The period is asked inside this initializer, so it comes after the scope and before the
    // salesperson list. The staffer and justJobs are taken from the scope whichever case applies.
    CallbackCriteria criteria{.dates = drange(station), .staffer = scope.initials, .justJobs = scope.justjobs};
    if (scope.initials)
        criteria.heading = *scope.initials;
    else if (scope.allsales) {
        criteria.allSalespeople = true;
        criteria.heading = "All Sales Persons";
    } else if (const Pick salesperson = getsman(station)) {
        // Leaving the list without a pick skips this branch: salesperson and heading keep their
        // defaults, and the report is still made.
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

/// "Which Salesman": "Ok" prints the roster of the chosen salesperson's clients, its right click their labels; the
/// window stays open for the next one.
void salesclientactive(Workstation& station)
{
    // Done once, before the window opens; the prints made from the open window do not repeat it.
    refreshContacts(station);
    // Prospect and Active start ticked here, and the boxes below write to this object, so each
    // print takes the ticks as they then stand.
    ClientTypes types{.prospect = true, .active = true};
    Form screen(station.db(), "Which Salesman");
    Cursor<Arslsman> salespeople(screen, arslsman, {&Arslsman::name});
    salespeople.leaveRow();
    // Evaluated at each print, so it follows the highlighted row. With no current row it gives a
    // single blank, as there is no row to read a code from.
    const auto chosen = [&] { return salespeople.hasRow() ? salespeople->code : std::string(" "); };
    const auto printRoster = [&] {
        const PrintTarget target = station.askPrintTarget();
        station.printTo(target, salespersonRoster(station.db(), chosen(), types));
    };
    const auto printLabels = [&] {
        const PrintTarget target = station.askPrintTarget();
        station.printTo(target, salespersonLabels(station.db(), chosen(), types));
    };
    screen.setContents(Column{
        Grid{salespeople, {column("Name", &Arslsman::name), column("Code", &Arslsman::code)}}.rows(10),
        Row{tick("Prospect", types.prospect), tick("Active", types.active),
            tick("Mailings", types.mailings).tip("Only the clients marked for mailings, on the roster"), Stretch{},
            Button{"Ok", printRoster}.onRightClick("Print the labels", printLabels)},
    });
    screen.setOpeningSize(380, 0);
    // The window has to run to its end here, because its fields and buttons refer to locals of
    // this function.
    screen.exec();
}

/// Contacts By Salesperson: the salesperson (or all) and a client, the period, Prospect or Active, where to print.
void printContactsBySalesperson(Workstation& station)
{
    const screens::SalespersonAndClient chosen = ch_getsman(station);
    const DateRange dates = drange(station);
    // With the Mailings box hidden, types.mailings keeps its default.
    const ClientTypes types = askClientTypes(MailingsBox::Hidden);
    const PrintTarget target = station.askPrintTarget();
    // When no one salesperson was picked, the report receives an empty string.
    const std::string salesperson = chosen.salesperson ? chosen.salesperson->number : std::string();
    station.printTo(target, contactsBySalesperson(station.db(), dates, salesperson, types, chosen.client));
}

/// "Which Staffer": the contacts of the selected staffer ("One", or a double click) or of all ("ALL"), in a period
/// that starts as the last 30 days; the window stays open for the next one.
void ch_staffer(Workstation& station)
{
    // Opened on 31 March, this runs from 1 March to 31 March. The date fields edit this object and
    // both buttons read it, so a changed period also holds for the next print.
    DateRange dates{station.today() - 30, station.today()};
    std::string client;
    Form screen(station.db(), "Which Staffer");
    Cursor<Datadict> staff(screen, datadict, {&Datadict::name});
    // Initials limit the report to one staffer; nullopt, which only "ALL" passes, stands for
    // everyone.
    const auto print = [&](std::optional<std::string> initials) {
        const PrintTarget target = station.askPrintTarget();
        station.printTo(target, contactsByStaffer(station.db(), dates, initials, client));
    };
    const auto one = [&] {
        // Without a current row, "One" and a double click do nothing, not even open the print
        // dialog.
        if (staff.hasRow())
            print(staff->intial);
    };
    screen.setContents(Column{
        Grid{staff, {column("Staffer", &Datadict::name)}}.rows(10).onDoubleClick(one),
        Fields{{"Start", dateField(station, field(dates.first))},
               {"Finish", dateField(station, field(dates.last))},
               clientNumberLine(station, client)},
        Row{Stretch{}, Button{"One", one}, Button{"ALL", [&] { print(std::nullopt); }}},
    });
    screen.setOpeningSize(340, 0);
    screen.exec();
}

/// "Utilization Report Criteria": the history is read when the window opens, and each Print filters it.
class UtilizationForm : public Screen {
public:
    // The base is built first, which is what lets the initializers call db() and today(). Counting
    // both ends, the period is seven days: opened on the 10th, it runs from the 4th to the 10th.
    explicit UtilizationForm(Workstation& station)
        : Screen(station, "Utilization Report Criteria"), lines_(readLines(db())), dates_{today() - 6, today()}
    {
        setContents(Column{
            Fields{clientNumberLine(station, client_),
                   {"Start Date", dateField(station, field(dates_.first))},
                   {"End Date", dateField(station, field(dates_.last))}},
            Label{"Right Click To Select Date"},
            Row{Stretch{}, Button{"Print", [this] { print(); }}.primary(), CloseButton{}},
        });
        setOpeningSize(320, 0);
    }

private:
    // Static because it runs while the form is still being built, so it works from nothing but the
    // database it is given.
    static std::vector<Cliact> readLines(const Database& db)
    {
        ProgressWindow progress;
        progress.phase(phase::gather);
        return utilizationLines(db);
    }
    void print()
    {
        const PrintTarget target = askPrintTarget();
        // The history is not moved out of lines_, because the next Print needs it again. Changes
        // made in the database since the window opened do not show until it is opened anew.
        printTo(target, utilizationReport(lines_, dates_, client_));
    }

    std::vector<Cliact> lines_;
    std::string client_;
    DateRange dates_;
};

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
    registry.modeless<UtilizationForm>(screens::utiliza);
    registry.function(screens::sales_client_active, salesclientactive);
    registry.function(screens::client_contact, printContactsBySalesperson);
    registry.function(screens::ch_staffer, ch_staffer);
    registry.function(screens::salesfighr, printSalesByHours);
    registry.function(screens::querycompanynotinvoiced, printClientsNotInvoiced);
    // A second key for printContactFalloff(), registered above as quendrix_contact too, so a
    // change to that action shows under both.
    registry.function(screens::quendrixcontact, printContactFalloff);
    // The lambda gives daterange_picker() the shape of an action that takes just the station, and
    // drops anything it returns.
    registry.function(screens::daterange_picker, [](Workstation& station) { daterange_picker(station); });
}

} // namespace talvs::reports
