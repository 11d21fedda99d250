#pragma once

#include "shell/home.h"
#include "shell/main/main_window.h"
#include "shell/main/screens.h"
#include "support/office.h"

#include <QApplication>

namespace talvs {

/// The office with the real main window, menu and error handler. Link shell_main as well.
/// An error that reaches the log fails the test, unless it has set `expectsErrors`.
class MainWindowTest : public OfficeTest {
protected:
    explicit MainWindowTest(void (*registerScreens)(ScreenRegistry&) = registerShellScreens)
        : OfficeTest(registerScreens)
    {
        ui.run([this] { window.show(); });
    }

    /// The log-in and the error handler wait inside the main window, so they are dismissed before it goes.
    void TearDown() override
    {
        constexpr int patience = 20;
        for (int round = 0; round < patience && QApplication::activeModalWidget(); ++round)
            ui.close();
        if (!expectsErrors) {
            EXPECT_THAT(station.home.from(errorlog).distinct(&Errorlog::listing), testing::IsEmpty());
        }
    }

    bool expectsErrors = false;
    int quits = 0;
    MainWindow window{station, [this] { ++quits; }};
};

} // namespace talvs
