/*
 * Runs the employee reports: an action asks its criteria, builds a Report from the database and
 * passes it to printTo() with the target from the print dialog. Where the report is built in a
 * statement of its own, the data is gathered before that dialog opens, so a Cancel there comes
 * after the work is done. Two actions end without the dialog when they find no data, and
 * showW2Count() shows a message in place of a report. registerEmployeeScreens() ties the actions
 * and four form windows to their screen keys.
 */
#include "reports/forms/employee_screens.h"

#include "data/employees.h"
#include "platform/forms/messages.h"
#include "reports/employee_queries.h"
#include "reports/employee_reports.h"
#include "reports/forms/availability_form.h"
#include "reports/forms/benefit_form.h"
#include "reports/forms/expiration_form.h"
#include "reports/forms/new_hire_form.h"
#include "reports/frame.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/registry.h"
#include "shell/screens/reports.h"
#include "shell/workstation.h"

// The report actions of Reports > Employee Reports that build their report themselves. Each asks its criteria in
// its own order; none of the questions stops it, and only Cancel in the print dialog keeps it from printing.
namespace talvs::reports {
namespace {

// One body serves both orders; as a template argument, byNumber leaves a function that takes just
// the station, as the registry is given it.
template <bool byNumber>
void printRoster(Workstation& station)
{
    const CodeSet statuses = getsrsta(station);
    station.printTo(station.askPrintTarget(), roster(station.db(), statuses, byNumber));
}

void printSkillRoster(Workstation& station)
{
    const CodeSet statuses = getsrsta(station);
    station.printTo(station.askPrintTarget(), skillRoster(station.db(), statuses));
}

void printW11Roster(Workstation& station)
{
    // Built before the printTo() call, since the order of a call's arguments is not fixed; this
    // way the report is complete when the dialog opens.
    Report report = w11Roster(station.db());
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printEmployeeLabels(Workstation& station)
{
    const CodeSet statuses = getsrsta(station);
    // With no employees on file at all, the action ends here, after the status question but before
    // the print dialog. Employees who merely fail the chosen statuses do not stop it.
    if (!station.db().from(premploy).exists())
        return;
    station.printTo(station.askPrintTarget(), employeeLabels(station.db(), statuses));
}

template <bool labels>
void printBirthdays(Workstation& station)
{
    // The picker starts on today and the picked date is passed on whole; labels chooses between
    // the two forms of the same birthdays.
    const Date month = datepick(station, station.today());
    Report report = birthdays(station.db(), month, labels);
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printDeductions(Workstation& station)
{
    Report report{"emplded", ededuct(station.db())};
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printReferrals(Workstation& station)
{
    // Moves the station's working date back a week before the period is asked, for example from
    // the 15th to the 8th. It is not put back here, so the change outlasts this action.
    station.workingDate = station.today() - 7;
    const DateRange dates = drange(station);
    std::vector<Myadver> sources = adver(station.db(), dates);
    // No sources in the period means no print dialog and no report.
    if (sources.empty())
        return;
    station.printTo(station.askPrintTarget(),
                    Report{"referal", std::move(sources)}.set("sdate", dates.first).set("fdate", dates.last));
}

void printCallbacks(Workstation& station)
{
    const std::optional<std::string> staff = getedate(station);
    const DateRange dates = drange(station);
    Report report = employeeCallbacks(station.db(), dates, staff);
    station.printTo(station.askPrintTarget(), std::move(report));
}

void printAlienExpirations(Workstation& station)
{
    // Declared outside the block so that the report outlives the progress window, which has to be
    // gone before the print dialog opens. The optional lets it stay unset until it is built.
    std::optional<Report> report;
    {
        ProgressWindow progress;
        progress.phase(phase::gather, 1);
        // Asked inside the block, so the progress window is already up while the user enters the
        // dates.
        const DateRange dates = drange(station);
        report = alienExpirations(station.db(), dates);
    }
    station.printTo(station.askPrintTarget(), std::move(*report));
}

void printOptionalSkills(Workstation& station)
{
    // Here the printer is asked first, then the dates and the statuses; the report is built last.
    const PrintTarget target = station.askPrintTarget();
    const DateRange dates = drange(station);
    const CodeSet statuses = statusesRememberedAs(station, getoptskilcode);
    station.printTo(target, optionalSkills(station.db(), dates, statuses));
}

void printPlacementVerification(Workstation& station)
{
    std::optional<Report> report;
    {
        ProgressWindow progress;
        progress.phase(phase::gather, 1);
        // Passes a second argument to getsrsta(), which the other status questions in this file do
        // not, and asks while the progress window is up.
        const CodeSet statuses = getsrsta(station, "CON");
        report = placementVerification(station.db(), statuses);
    }
    station.printTo(station.askPrintTarget(), std::move(*report));
}

void printApplicantTracking(Workstation& station)
{
    std::optional<Report> report;
    {
        ProgressWindow progress;
        progress.phase(phase::gather, 1);
        const DateRange dates = drange(station);
        report = applicantTracking(station.db(), dates);
    }
    station.printTo(station.askPrintTarget(), std::move(*report));
}

void printTempExperience(Workstation& station)
{
    const DateRange dates = drange(station);
    Report report = tempExperience(station.db(), dates);
    station.printTo(station.askPrintTarget(), std::move(report));
}

void showW2Count(Workstation& station)
{
    showMessage({.text = "You need approximately " + std::to_string(w2Count(station.db())) + " W2 Forms",
                 .title = "W2's",
                 .icon = Icon::Stop});
}

} // namespace

void registerEmployeeScreens(ScreenRegistry& registry)
{
    registry.function(screens::emplnam, printRoster<false>);
    registry.function(screens::emplnam_by_number, printRoster<true>);
    registry.function(screens::empskill, printSkillRoster);
    registry.function(screens::w11, printW11Roster);
    registry.function(screens::emp, printEmployeeLabels);
    registry.function(screens::dobreport, printBirthdays<false>);
    registry.function(screens::emp_birthday, printBirthdays<true>);
    registry.function(screens::emplded, printDeductions);
    registry.function(screens::referal, printReferrals);
    registry.function(screens::calbacke, printCallbacks);
    registry.function(screens::alienexp, printAlienExpirations);
    registry.function(screens::getoptskilcode, printOptionalSkills);
    registry.function(screens::placever, printPlacementVerification);
    registry.function(screens::apptrack, printApplicantTracking);
    registry.function(screens::tempexp_report, printTempExperience);
    registry.function(screens::w2_count, showW2Count);
    registry.modeless<BenefitForm>(screens::genben);
    registry.modeless<ExpirationForm>(screens::drugdate);
    // The only one of the four forms opened as modal; it closes itself after printing, while the
    // others are modeless.
    registry.modal<NewHireForm>(screens::getesda);
    registry.modeless<AvailabilityForm>(screens::getavltp);
}

} // namespace talvs::reports
