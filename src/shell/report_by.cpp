/*
 * Runs the dialogs that ask whom a report covers. The ones built here run exec() on a local Form
 * whose actions write to local variables by reference, so the answer is whatever those hold once
 * the dialog has closed, by a button or otherwise. getsman() and getapdate() leave the dialog to a
 * shared picker.
 */
#include "shell/report_by.h"

#include "data/code_tables.h"
#include "data/users.h"
#include "platform/forms/kit.h"
#include "shell/filters.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

constexpr auto salespersonTitle = "Which Salesman";
constexpr auto reportByTitle = "Report By";
constexpr auto staffHeading = "By Staff Member";
constexpr int listedRows = 10;

GridColumns salespersonColumns()
{
    return {column("Name", &Arslsman::name)};
}

/// Either button ends the dialog.
Item oneOrAllSalespeople(Form& dialog, bool& allsales)
{
    const auto answer = [&](bool all) {
        // `all` is copied since it ends with the call to answer(), while the dialog and the flag
        // are references that must outlive the buttons.
        return [&, all] {
            allsales = all;
            dialog.accept();
        };
    };
    return Tiles{2, {Button{"One Sales Person", answer(false)}, Button{"All Sales Persons", answer(true)}}};
}

} // namespace

Pick getsman(Workstation& station)
{
    const auto chosen = Picker{salespersonTitle, station.db(), arslsman, salespersonColumns()}
                            .orderBy({&Arslsman::name})
                            .closingSelects()
                            .pick();
    return chosen ? Pick({chosen->code, chosen->name}) : std::nullopt;
}

screens::SalespersonAndClient ch_getsman(Workstation& station)
{
    screens::SalespersonAndClient chosen;
    Form dialog(station.db(), salespersonTitle);
    Cursor<Arslsman> salespeople(dialog, arslsman, {&Arslsman::name});
    // No row is current at the start, so closing at once means all; hasRow() below tells a choice
    // from none.
    salespeople.leaveRow();
    const auto takeAll = [&] {
        // Drops a row that was clicked earlier, which would otherwise be returned as the choice.
        salespeople.leaveRow();
        dialog.accept();
    };
    dialog.setContents(Column{
        Fields{clientNumberLine(station, chosen.client)},
        Grid{salespeople, salespersonColumns()}.rows(listedRows).onDoubleClick([&] { dialog.accept(); }),
        Row{Button{"ALL", takeAll}, Stretch{}},
    });
    dialog.exec();
    if (salespeople.hasRow())
        chosen.salesperson = Picked{salespeople->code, salespeople->name};
    return chosen;
}

bool saledate(Workstation&)
{
    // Closing without an answer leaves false, the same as One Sales Person.
    bool allsales = false;
    Form dialog(reportByTitle);
    dialog.setContents(oneOrAllSalespeople(dialog, allsales));
    dialog.exec();
    return allsales;
}

screens::CallbackScope getsdate(Workstation& station)
{
    screens::CallbackScope scope;
    Form dialog(station.db(), reportByTitle);
    Cursor<Datadict> staff(dialog, datadict, {&Datadict::name});
    staff.seek(col(&Datadict::intial) == station.initials);
    // Only this sets the initials: a row that is merely highlighted, such as the one sought above,
    // does not count when the dialog closes by other means.
    const auto takeStaffMember = [&] {
        scope.initials = staff->intial;
        dialog.accept();
    };
    dialog.setContents(Column{
        tick("Just Jobs", scope.justjobs).tip("Only the contacts that concern a job order"),
        oneOrAllSalespeople(dialog, scope.allsales),
        Grid{staff, {column("Initials", &Datadict::intial), column(staffHeading, &Datadict::name)}}
            .rows(listedRows)
            .onDoubleClick(takeStaffMember),
        Label{"Or double-click one staff member."}.tone(Tone::Muted),
    });
    dialog.exec();
    return scope;
}

std::optional<std::string> getapdate(Workstation& station)
{
    return oneOrAllStaff(station, staffHeading, "ALL");
}

} // namespace talvs
