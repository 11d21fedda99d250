/*
 * Ties the shell's screen keys to the code that opens them. Plain functions are registered as they
 * are, while form classes are registered as modal or modeless. The small functions here adapt the
 * log-in and the report editor to that scheme.
 */
#include "shell/main/screens.h"

#include "platform/printing/windows/designer.h"
#include "shell/main/about.h"
#include "shell/main/error_viewer.h"
#include "shell/main/link_editor.h"
#include "shell/main/main_window.h"
#include "shell/main/plain_lists.h"
#include "shell/registry.h"
#include "shell/report_by.h"

namespace talvs {
namespace {

// Goes through the main window instead of calling clogdata() directly, because logIn() also renews
// the status bar and ends the program if no data is left. When there is no main window, nothing
// happens.
void logInAgain(Workstation& station)
{
    if (auto* window = dynamic_cast<MainWindow*>(station.mainWindow))
        window->logIn();
}

void openReportEditorOn(Workstation& station, const std::string& layout)
{
    // show() returns at once and no pointer is kept, so the editor must delete itself when it
    // closes.
    auto* editor = new LayoutDesigner(station.db().directory(), station.db().schema(), station.mainWindow, layout);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}

// Opens the editor without naming a layout; its lifetime is handled as in openReportEditorOn().
void openReportEditor(Workstation& station)
{
    auto* editor = new LayoutDesigner(station.db().directory(), station.db().schema(), station.mainWindow);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}

} // namespace

// Has to run before a menu entry is chosen, since choose() asks the registry which screens are
// available.
void registerShellScreens(ScreenRegistry& registry)
{
    registry.function(screens::clogdata, logInAgain);
    registry.modeless<AboutBox>(screens::about);
    registry.function(screens::report_editor, openReportEditor);
    registry.function(screens::report_editor_on, openReportEditorOn);
    registry.modal<ErrorViewer>(screens::errorgrid);
    registry.modal<LinkEditor>(screens::mover_update);
    registry.function(screens::inqempl, inqempl);
    registry.function(screens::gcust, gcust);
    registry.function(screens::gettypes, gettypes);
    registry.function(screens::getsman, getsman);
    registry.function(screens::ch_getsman, ch_getsman);
    registry.function(screens::saledate, saledate);
    registry.function(screens::getsdate, getsdate);
    registry.function(screens::getapdate, getapdate);
}

} // namespace talvs
