/*
 * Gathers the main window's direct child dialogs and the open forms into one list, then closes
 * them from the back until one refuses.
 */
#include "shell/main/windows.h"

#include "platform/forms/form.h"
#include "shell/workstation.h"

#include <QDialog>

namespace talvs {

bool closeWindows(const Workstation& station, const QWidget* spared)
{
    // Closing one window may destroy another in the list; its guarded pointer then reads null and
    // is skipped.
    std::vector<QPointer<QWidget>> windows;
    if (station.mainWindow) {
        // The Report Editor is no form.
        const auto dialogs = station.mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
        windows.assign(dialogs.begin(), dialogs.end());
    }
    std::ranges::copy(Form::openForms(), std::back_inserter(windows));
    return std::ranges::all_of(windows | std::views::reverse,
                               [spared](QWidget* window) { return !window || window == spared || window->close(); });
}

} // namespace talvs
