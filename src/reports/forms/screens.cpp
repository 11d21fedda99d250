/*
 * Runs the staffing reports and registers all the report screens of this folder. An action
 * collects its criteria, usually has gathered() build the report under a progress window, and
 * passes the result to printTo(). Actions that serve several sides take a Side as second argument,
 * and by<> turns each pairing into a function of the station alone. The order of questions differs
 * between actions and is set by the order of their statements, so moving a line changes what the
 * user is asked first.
 */
#include "reports/forms/screens.h"

#include "clients/departments.h"
#include "data/checks.h"
#include "platform/forms/messages.h"
#include "platform/forms/picker.h"
#include "reports/comp_by_client.h"
#include "reports/employee_queries.h"
#include "reports/forms/employee_screens.h"
#include "reports/forms/frame.h"
#include "reports/forms/skill_analysis_screen.h"
#include "reports/frame.h"
#include "reports/pay_registers.h"
#include "reports/staffing.h"
#include "reports/weekly_sales.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/registry.h"
#include "shell/report_by.h"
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
    // Both lambda and report are finished before printTo() starts, since gathered() runs the
    // lambda before it returns; that is why capturing by reference is enough here.
    station.printTo(target, gathered(phase::gather, Steps::One, [&] { return contactReport(station.db(), dates); }));
}

/// A confirmations report: by staffer it asks the job types, the dates and the printer; otherwise the dates, the
/// printer and the job types.
void printConfirmations(Workstation& station, Side side,
                        Report (*confirmations)(const Database&, const ConfirmationCriteria&, Side))
{
    // Both branches fill the same criteria and target and differ only in the order of the
    // questions, so a new criterion has to be asked in each.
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
    // The side is passed on to the report as well, where it tells the client, employee and staffer
    // versions apart.
    station.printTo(target,
                    gathered(phase::select, Steps::Three, [&] { return confirmations(station.db(), criteria, side); }));
}

void printCurrentConfirmations(Workstation& station, Side side)
{
    printConfirmations(station, side, currentConfirmations);
}

void printCalendarConfirmations(Workstation& station, Side side)
{
    printConfirmations(station, side, calendarConfirmations);
}

// Joins job types already asked with the answers of one filter window. The caller asks the types
// first and passes them in, which keeps that question ahead of the filter; ask is the window to
// open, gettrdat or endassign_gettrdat.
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
    // The printer comes first here, then the job types, then the filter.
    const PrintTarget target = station.askPrintTarget();
    CodeSet types = getjtyp(station);
    const DailyCriteria criteria = askStatusCriteria(station, std::move(types), gettrdat);
    station.printTo(target, gathered(phase::setUpMore, Steps::Three,
                                     [&] { return dailyConfirmations(station.db(), criteria, side); }));
}

void printJobOrdersEnding(Workstation& station, Side side)
{
    {
        // The block ends the progress window before the first question, and the update is done
        // before jobOrdersEnding() reads the database.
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
    // Uses its own filter window and asks for the printer last, unlike the two daily actions
    // above.
    CodeSet types = getjtyp(station);
    const DailyCriteria criteria = askStatusCriteria(station, std::move(types), endassign_gettrdat);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target,
                    gathered(phase::setUpMore, Steps::Three, [&] { return assignmentsEnded(station.db(), criteria); }));
}

void printUnemployment(Workstation& station)
{
    // There are no criteria to ask, so the data is gathered at once and the print dialog opens on
    // a finished report.
    Report report = gathered(phase::gather, Steps::One, [&] { return unemployment(station.db()); });
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printClosedOrders(Workstation& station)
{
    const CodeSet types = getjtyp(station);
    // Built without a progress window, and before the print dialog opens.
    Report report = closedOrders(station.db(), types);
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printDailyBilling(Workstation& station)
{
    const DateRange period = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, gathered(phase::gather, Steps::One, [&] { return dailyBilling(station.db(), period); }));
}

// The four check registers share this body; which goes only to checkRegister(), so they all ask
// the same questions.
template <CheckRegister which>
void printCheckRegister(Workstation& station)
{
    const DateRange period = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target,
                    gathered(phase::gather, Steps::One, [&] { return checkRegister(station.db(), which, period); }));
}

void printPossibleOvertime(Workstation& station)
{
    // Read before the period is asked, so the dates cannot limit this query; they reach only
    // possibleOvertimeReport().
    std::vector<PossibleOvertime> checks = possibleOvertime(station.db());
    const DateRange period = drange(station);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, possibleOvertimeReport(std::move(checks), period));
}

template <bool summary>
void printCompByClient(Workstation& station)
{
    const DateRange period = drange(station);
    // The period limits the lines read here, while summary matters only when the report is drawn
    // up from them.
    std::vector<WcclientLine> lines = compByClient(station.db(), period);
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, wcclientReport(std::move(lines), period, summary));
}

void printWeeklySales(Workstation& station)
{
    const bool allSalespeople = saledate(station);
    const DateRange period = drange(station);
    // Three cases reach weeklySales(): nullopt for all salespeople, the number of the one picked,
    // or an empty string when the list was left without a pick.
    std::optional<std::string> code;
    std::string name;
    if (!allSalespeople) {
        const Pick salesperson = getsman(station);
        code = salesperson ? salesperson->number : std::string();
        name = salesperson ? salesperson->name : std::string();
    }
    // Declared outside the block so that the totals outlive the progress window, which closes
    // before the print dialog opens.
    SalesAnalysis analysis;
    {
        ProgressWindow progress;
        progress.phase(phase::gather);
        analysis = weeklySales(station.db(), period, code);
    }
    const PrintTarget target = station.askPrintTarget();
    // One missing end is enough to stop the report. The test comes after the gathering and the
    // print dialog, so the user has been through both when the message appears, and nothing is
    // printed.
    if (period.first.empty() || period.last.empty()) {
        showMessage(
            {.text = "Sorry no records or dates chosen!!!", .title = "No Report To Generate", .icon = Icon::Stop});
        return;
    }
    station.printTo(target, weeklySalesReports(std::move(analysis), period, code, name));
}

// Prints nothing: it hands the picked check date back to whoever opened the screen, or an empty
// Date if there was none to take. The string argument is ignored.
Date pickCheckDate(Workstation& station, const std::string&)
{
    // The close box, like a double click, takes the check highlighted.
    return Picker{"Date", station.db(), prsnpsht, {column("Check Date", &Check::snp_ckdate)}}
        .closingSelects()
        .pick(&Check::snp_ckdate)
        .value_or(Date{});
}

// Binds an action and its side at compile time, because an action is registered as a function of
// the station alone. by<printDailyConfirmations, Side::Staffer>, for example, calls
// printDailyConfirmations(station, Side::Staffer).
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
    // Of the confirmations reports, only the calendar one is registered for the employee side.
    registry.function(screens::actjobe_cal, by<printCalendarConfirmations, Side::Employee>);
    registry.function(screens::actjobs_cal, by<printCalendarConfirmations, Side::Staffer>);
    registry.function(screens::edaily, by<printJobOrdersEnding, Side::Client>);
    registry.function(screens::edailysd, by<printJobOrdersEnding, Side::Staffer>);
    registry.function(screens::endassign, printAssignmentsEnded);
    registry.function(screens::emplump, printUnemployment);
    registry.function(screens::dailybilling, printDailyBilling);
    registry.function(screens::ckregister, printCheckRegister<CheckRegister::Daily>);
    registry.function(screens::summaryckreg, printCheckRegister<CheckRegister::DailySummary>);
    registry.function(screens::ckregisterwk, printCheckRegister<CheckRegister::Weekly>);
    registry.function(screens::summaryckregwk, printCheckRegister<CheckRegister::WeeklySummary>);
    registry.function(screens::poss_ot, printPossibleOvertime);
    registry.function(screens::wcclient, printCompByClient<false>);
    registry.function(screens::wcclient2, printCompByClient<true>);
    registry.function(screens::salesrep, printWeeklySales);
    // Both analyses open the same window class; the extra argument goes to its constructor and
    // decides the title, the stored periods and the right click.
    registry.modeless<SkillAnalysisScreen>(screens::skdates, SkillAnalysis::SkillCodes);
    registry.modeless<SkillAnalysisScreen>(screens::wcdates, SkillAnalysis::WorkersComp);
    registry.function(screens::payckdate, pickCheckDate);
    registry.function(screens::openrepc, printClosedOrders);
    // The employee and client reports are registered from here, so one call to registerScreens()
    // covers all three groups.
    registerEmployeeScreens(registry);
    registerClientReports(registry);
}

} // namespace talvs::reports
