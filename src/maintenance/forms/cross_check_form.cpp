/*
 * Shows the lines of crossCheck() in a grid and prints from those same lines. They are worked out
 * once, when the screen is built, so later changes to the tables do not appear until it is opened
 * again. One test, differs(), decides both what is bold and what the plain click prints.
 */
#include "maintenance/forms/cross_check_form.h"

#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/printing/report.h"

namespace talvs::maintenance {

CrossCheckForm::CrossCheckForm(Workstation& station, Listed listed)
    : Screen(station,
             listed == Listed::Payables ? "AP Check to Checking Account Reconciliation" : "Check to AP Reconciliation"),
      listed_(listed)
{
    const std::vector<CrossCheckLine> lines = crossCheck(db(), listed);
    lines_.assignRecords({lines.begin(), lines.end()});
    const bool payables = listed == Listed::Payables;
    const auto standsOut = [](const CrossCheckLine& line) { return differs(line); };
    // An unmatched line has an other amount of 0, which is shown blank; a related row whose amount
    // is 0 looks the same in that column.
    setContents(Column{
        Grid{lines_,
             {column("Name", &CrossCheckLine::name).bold(standsOut), column("Date", &CrossCheckLine::date),
              column("Amount", &CrossCheckLine::amount),
              column(payables ? "CK Name" : "AP Name", &CrossCheckLine::other_name),
              column(payables ? "CK Amount" : "AP Amount", &CrossCheckLine::other_amount).blankZero()}}
            .rows(20),
        Row{Button{payables ? "Print No Matching Checking Account Entry" : "Print No AP Entry",
                   [this] { print(false); }}
                .onRightClick("Print every line", [this] { print(true); }),
            Stretch{}, CloseButton{}},
    });
    setOpeningSize(900, 560);
}

void CrossCheckForm::print(bool everyLine)
{
    // The listing's own lines in its order: on a click those shown in bold, on a right-click all of them.
    std::vector<CrossCheckLine> printed;
    for (const AnyRecord& line : lines_.records())
        if (everyLine || differs(line.as<CrossCheckLine>()))
            printed.push_back(line.as<CrossCheckLine>());
    // The base class must be named, because this class's own print(bool) hides its print().
    Screen::print(Report(listed_ == Listed::Payables ? "DIFFAPCK" : "diffckap", Rows(printed)));
    lines_.first();
}

} // namespace talvs::maintenance
