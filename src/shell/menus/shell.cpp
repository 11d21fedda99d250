// The shell's part of the menu: the drop-downs of the menu bar and those within them that several areas fill, and the
// shell's own entries.
#include "shell/screens/shell.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void shell(MenuTable& menu)
{
    menu.put({}, 40, {withKey('y', popup("Payroll"))});
    menu.put({}, 50, {withKey('P', popup("AP"))});
    menu.put({}, 60, {withKey('R', popup("AR"))});
    menu.put({}, 70, {withKey('G', popup("GL"))});
    menu.put({}, 80, {withKey('t', popup("Reports"))});
    menu.put({}, 90, {withKey('I', popup("Integrated Solutions"))});
    menu.put({}, 100, {withKey('M', popup("Maintenance"))});

    menu.put({"Reports"}, 20, {popup("Employee Reports")});
    menu.put({"Reports"}, 40,
             {popup("Client Reports"), popup("Management Reports"), separator, popup("Workers Comp Analysis"),
              popup("Daily Pay Reports")});

    menu.put({"Maintenance"}, 10, {entry("Setup", screens::clogdata), popup("Codes & Tables")});
    menu.put({"Maintenance"}, 40, {separator, entry("Report Editor", Right::ReportEditor, screens::report_editor)});
    menu.put({"Maintenance"}, 70, {separator, entry("About TALVS", screens::about)});
}

} // namespace talvs::menus
