#pragma once

#include "shell/main/main_window.h"
#include "shell/main/screens.h"
#include "support/office.h"

namespace talvs {

/// The office with the real main window, whose error handler takes what the driver would otherwise report.
class MainWindowTest : public OfficeTest {
protected:
    MainWindowTest() : OfficeTest(registerShellScreens)
    {
        ui.run([this] { window.show(); });
    }

    int quits = 0;
    MainWindow window{station, [this] { ++quits; }};
};

} // namespace talvs
