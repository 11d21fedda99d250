#include "ledger/forms/programs.h"

#include "ledger/trial.h"
#include "platform/forms/messages.h"
#include "platform/printing/report.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {
namespace {

/// An account of the trial balance, its balance on its side.
struct TrialLine : Gl {
    DERIVED_RECORD(TrialLine, Gl);
    COLUMN(debit, Money);
    COLUMN(credit, Money);
};

void printTrialBalance(Workstation& station, const std::vector<Gl>& chart, Date asOf)
{
    if (!station.ledger.pryes1)
        return;
    std::vector<TrialLine> lines;
    for (const Gl& account : trial::trialBalanceRows(chart)) {
        TrialLine& line = lines.emplace_back();
        static_cast<Gl&>(line) = account;
        // A balance against the account's normal side goes to the other column
        const bool onDebit = trial::isDebitNormal(account.glno) == (account.balance > 0);
        (onDebit ? line.debit : line.credit) = account.balance.abs();
    }
    station.print(Report{"tBALANC", lines}.set("asof", asOf));
}

} // namespace

void gettgl(Workstation& station)
{
    Date& cutoff = station.ledger.m_oldcut;
    cutoff = datepick(station, station.today(), "Please enter the End Date:");
    const bool regenerate = confirm("Do you want to recreate the General Journal", "Create General Journal");
    station.workingDate = cutoff;
    station.reportDates = {Date(station.today().year(), 1, 1), cutoff};
    const DateRange period = drange(station);
    std::vector<Gl> chart;
    {
        ProgressWindow progress("Please Wait While Working");
        chart = trial::runGettgl(station.db(), cutoff, regenerate, period, progress);
    }
    printTrialBalance(station, chart, cutoff);
}

void gettbal(Workstation& station)
{
    const bool regenerate = confirm("Do you want to recreate the General Journal", "Create General Journal");
    const Date before = station.workingDate;
    const Date asOf = datepick(station, before);
    std::vector<Gl> chart;
    {
        ProgressWindow progress("Please Wait While Working");
        chart = trial::runGettbal(station.db(), before, regenerate, asOf, progress);
    }
    printTrialBalance(station, chart, asOf);
}

void glrecre(Workstation& station, Date asOf)
{
    trial::runGlrecre(station.db(), asOf);
}

void registerPrograms(ScreenRegistry& registry)
{
    registry.function(screens::gettgl, gettgl);
    registry.function(screens::gettbal, gettbal);
    registry.function(screens::glrecre, glrecre);
    registry.function(screens::glmonth, glrecre);
}

} // namespace talvs::ledger
