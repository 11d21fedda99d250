#pragma once

#include "maintenance/forms/screens.h"
#include "shell/main/screens.h"
#include "shell/screens/maintenance.h"
#include "support/main_window.h"

namespace talvs::maintenance {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void registerAll(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerScreens(registry);
}

/// The office with the main window, whose menu reaches the maintenance screens.
class MaintenanceTest : public MainWindowTest {
protected:
    MaintenanceTest() : MainWindowTest(registerAll) {}

    /// Opens a menu entry and agrees to its question, which it returns.
    std::string agreeTo(const Texts& path)
    {
        ui.menu(path);
        return ui.answer("OK");
    }
};

} // namespace talvs::maintenance
