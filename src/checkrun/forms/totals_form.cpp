/*
 * Asks for a quarter and a month and rebuilds the period totals up to that month. Opening the form
 * locks the tables that will be rewritten and tests that all four can be read; Start refuses to
 * work until each is marked open. The locks are held in tables_ until the form closes, and the
 * chosen period stays in period_ for result() to give back.
 */
#include "checkrun/forms/totals_form.h"

#include "checkrun/period_totals.h"

namespace talvs::checkrun {

namespace {

constexpr int quarters = 4;
constexpr int monthsInQuarter = 3;

// The range starts at first: numbers(4, 3) gives 4, 5 and 6.
Choices numbers(int first, int count)
{
    Choices choices;
    for (int number = first; number < first + count; ++number)
        choices.emplace_back(number, std::to_string(number));
    return choices;
}

} // namespace

// The flag that ends each entry tells openData() whether to lock the table; prsnpsht is not
// rewritten and stays unlocked.
TotalsForm::TotalsForm(Workstation& station, screens::PayPeriod period)
    : Screen(station, "Update Quarter & Year-To-Date Pay Data"),
      period_(period),
      tables_{{{"Current Open", "Prsnpsht.dbf", prsnpsht, false},
               {"Month Open", "Sm.dbf", sm, true},
               {"Quarter Open", "SQ.dbf", sq, true},
               {"YTD Open", "SY.dbf", sy, true}}}
{
    setContents(Column{
        Label{"The totals are rebuilt from this year's checks, up to the end of the month that you choose."}.tone(
            Tone::Muted),
        Row{periodChoice(), openTables()},
        Row{Button{"Open Data", [this] { openData(); }}, Stretch{},
            Button{"Start", [this] { start(); }}.primary().enabledIf(
                [this] { return period_.quarter != 0 && period_.month != 0; }),
            CloseButton{}},
    });
    onOpen([this] { openData(); });
    onClose([this] {
        for (NeededTable& needed : tables_)
            needed.lock.release();
    });
}

Item TotalsForm::periodChoice()
{
    Items months;
    // The four groups share one month field. Quarter 2 starts at (2 - 1) * 3 + 1 = 4 and offers 4,
    // 5 and 6; only the group of the chosen quarter can be used.
    for (int quarter = 1; quarter <= quarters; ++quarter) {
        months.push_back(field(period_.month)
                             .radios(numbers((quarter - 1) * monthsInQuarter + 1, monthsInQuarter))
                             .named("Month")
                             .enabledIf([this, quarter] { return period_.quarter == quarter; }));
    }
    // A new quarter clears the month, which would otherwise lie outside it; Start then stays
    // disabled until a month is chosen.
    return Row{Group{"Quarter", field(period_.quarter).radios(numbers(1, quarters)).named("Quarter").onChange([this] {
                         period_.month = 0;
                     })},
               Group{"Month", Tiles{quarters, months}}};
}

Item TotalsForm::openTables()
{
    Items ticks;
    for (NeededTable& needed : tables_)
        ticks.push_back(tick(needed.caption, needed.isOpen).readOnly().skipped());
    return Group{"Data", Column{ticks}};
}

void TotalsForm::openData()
{
    for (NeededTable& needed : tables_) {
        // The try is inside the loop, so a table that fails is reported and marked while the rest
        // are still attempted.
        try {
            if (needed.isRewritten)
                needed.lock = db().lockTable(needed.table);
            // The answer is not needed: the query only finds out whether the table can be read.
            AnyQuery(db(), {.table = &needed.table}).exists();
            needed.isOpen = true;
        } catch (const Error&) {
            needed.isOpen = false;
            complain("Unable to open file " + (db().directory() / needed.file).string(),
                     "File Must Be Opened Exclusively");
        }
    }
}

void TotalsForm::start()
{
    if (!std::ranges::all_of(tables_, &NeededTable::isOpen))
        throw Refusal("All critical files are not open!", "Open Data");
    {
        // The inner block ends the progress window before accept() is called.
        ProgressWindow progress;
        rebuildTotals(db(), period_.quarter, period_.month, progress);
    }
    accept();
}

} // namespace talvs::checkrun
