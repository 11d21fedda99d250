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

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace talvs {
namespace {

/// Qt ends the process when it finds no window system to open a window on, with a page of its own. While the
/// application starts, what Qt says is held back; if it finds none, the user is told in one line what to do.
class WindowSystemWatch {
public:
    WindowSystemWatch() { before_ = qInstallMessageHandler(hold); }
    WindowSystemWatch(const WindowSystemWatch&) = delete;
    /// The application has its window system: what Qt said meanwhile is said after all.
    ~WindowSystemWatch()
    {
        qInstallMessageHandler(before_);
        tellHeld();
    }

private:
    struct Said {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            held_.push_back({type, context.category, text});
            return;
        }
        const bool noWindowSystem = text.contains("platform plugin");
        const QByteArray display =
            qEnvironmentVariableIsEmpty("DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : qgetenv("DISPLAY");
        // Where a display or a platform was named, Qt's own lines say why it would not do.
        if (!noWindowSystem || !display.isEmpty() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            tellHeld();
        if (!noWindowSystem)
            return before_(type, context, text);
        const std::string found =
            display.isEmpty() ? "no display is set" : "the display " + display.toStdString() + " cannot be opened";
        std::fprintf(stderr,
                     "TALVS cannot open its windows: %s. Start it in a desktop session, or set DISPLAY to a running "
                     "X display (ssh -X does).\n",
                     found.c_str());
        std::_Exit(EXIT_FAILURE);
    }

    static void tellHeld()
    {
        for (const Said& said : std::exchange(held_, {})) {
            const QMessageLogContext context(nullptr, 0, nullptr, said.category.constData());
            before_(said.type, context, said.text);
        }
    }

    static inline QtMessageHandler before_ = nullptr;
    static inline std::vector<Said> held_;
};

} // namespace

int runProgram(int argc, char** argv)
{
    // The embedded browser shares the windows' graphics contexts, which must be said before they exist.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::optional<WindowSystemWatch> watch(std::in_place);
    const QApplication application(argc, argv);
    watch.reset();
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
