/*
 * Shows what a run owes, a page for each kind of liability, with the temps beside the staff. A
 * pointer to member lets `page` take the same liabilities from both sides, and `list` fills a
 * cursor of its own for each grid.
 */
#include "checkrun/forms/liability_detail_form.h"

#include "shell/screens/payables.h"

namespace talvs::checkrun {

LiabilityDetailForm::LiabilityDetailForm(Workstation& station, const RunSide& temps, const RunSide& staff)
    : Screen(station, "State and Miscellanious Deductions")
{
    const auto page = [&](const char* caption, Liabilities RunSide::*owed, bool byTaxCode) {
        return Page{caption, Row{list("Temps", temps.*owed, byTaxCode), list("Staff", staff.*owed, byTaxCode)}};
    };
    setContents(Column{
        Pages{page("State", &RunSide::state, true), page("Local", &RunSide::local, true),
              page("Unemployment", &RunSide::unemployment, true), page("Misc Ded", &RunSide::deductions, false),
              page("Non Cash", &RunSide::benefits, false)},
        Row{Stretch{}, CloseButton{}},
    });
}

Item LiabilityDetailForm::list(const char* side, const Liabilities& liabilities, bool byTaxCode)
{
    // The double-click below keeps this reference. Adding to the end of a deque leaves references
    // to earlier elements valid, which a vector would not when it grows; five pages of two lists
    // add ten cursors.
    Cursor<Liability>& rows = lists_.emplace_back(*this);
    rows.assign(liabilities);
    GridColumns columns{column("Name", &Liability::apacctname)
                            .characters(30)
                            .tip("Double-click to open the payee")
                            .needs(Right::AppendPayees)
                            .onDoubleClick([this, &rows] { open(screens::payable, rows->apacct); }),
                        column("Amount", &Liability::amount)};
    if (byTaxCode)
        columns.insert(columns.begin(), column("State", &Liability::code));
    // A liability without a payee name stands out in the alert tone.
    return Group{side, Grid{rows, columns}.rows(8).whenEmpty("Nothing is owed").rowTone([](const Liability& owed) {
                     return owed.apacctname.empty() ? Tone::Alert : Tone::Normal;
                 })};
}

} // namespace talvs::checkrun
