#include "app/program.h"

#include "app/screens.h"
#include "platform/desktop/system.h"
#include "platform/forms/closing_clicks.h"
#include "platform/forms/theme.h"
#include "shell/main/branding.h"
#include "shell/main/main_window.h"
#include "shell/registry.h"

#include <QApplication>
#include <QTimer>

namespace talvs {

int runProgram(int argc, char** argv)
{
    // The embedded browser shares the windows' graphics contexts, which must be said before they exist.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    QApplication::setApplicationName(productName);
    QApplication::setQuitOnLastWindowClosed(false);
    applyTheme();
    holdBackClicksOfClosedWindows();

    ScreenRegistry registry;
    std::optional<Workstation> station;
    const bool ready = guard("Start-up", [&] {
        registerAllScreens(registry);
        station.emplace(applicationFolder(), registry);
    });
    if (!ready)
        return EXIT_FAILURE;

    MainWindow window(*station, [] { QApplication::exit(); });
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.logIn(); });
    return QApplication::exec();
}

} // namespace talvs
