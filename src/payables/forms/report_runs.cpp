/*
 * Runs the payables reports: each function collects what its report needs, has the rows made from
 * the database and hands the result to the workstation for printing. Most ask for a date or a
 * period first; the register comparison and the voided checks ask for neither.
 */
#include "payables/forms/report_runs.h"

#include "payables/reports.h"
#include "shell/dates.h"
#include "shell/report_by.h"

namespace talvs::payables {
namespace {

constexpr auto reportDateTitle = "Choose Date For Report";

} // namespace

void printBalances(Workstation& station)
{
    const Date asOf = datepick(station, station.today(), reportDateTitle);
    Report report = openap(station.db(), asOf);
    station.print(std::move(report));
}

void printAgedAnalysis(Workstation& station)
{
    const Date asOf = datepick(station, station.today(), reportDateTitle);
    // Takes two dates: the chosen one and the actual day, which differ when the analysis is run
    // for a past date.
    station.print(apage(station.db(), asOf, station.today()));
}

void printChargesByLedger(Workstation& station)
{
    const DateRange period = drange(station);
    station.print(chargesByLedger(station.db(), period));
}

void printEveryChargeByLedger(Workstation& station)
{
    const DateRange period = drange(station);
    station.print(apexpled(station.db(), period));
}

void printPaymentsAgainstRegister(Workstation& station, const screens::DiffapckArgs& args)
{
    station.print(diffapck(station.db(), args.unmatchedOnly));
}

void printVoidedChecks(Workstation& station)
{
    station.print(aptrslog(station.db()));
}

void printCallbacks(Workstation& station)
{
    // The optional goes on to the report as it is, so having no initials stays distinct from an
    // empty text. The target is asked before the rows are made, so printing nowhere costs no
    // query.
    const std::optional<std::string> initials = getapdate(station);
    const DateRange period = drange(station);
    const PrintTarget target = station.askPrintTarget();
    if (target.isNowhere())
        return;
    station.printTo(target, callbackap(station.db(), period, initials));
}

void printCheckRegister(Workstation& station)
{
    const DateRange period = drange(station);
    station.print(apcheckreg(station.db(), period));
}

void printHealthContributions(Workstation& station)
{
    const DateRange period = drange(station);
    station.print(erHealth(station.db(), period));
}

} // namespace talvs::payables
