#include "support/quick_exit.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVS_CHECKS_LEAKS
#endif
#endif

namespace {

QtMessageHandler printMessage = nullptr;
bool quickly = false;

/// The off-screen platform remarks on everything that it has no use for.
void printUnlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        printMessage(type, context, text);
}

} // namespace

/// Read by the leak checker of the asan preset, and by nothing else.
extern "C" const char* __lsan_default_suppressions()
{
    // SANE's test backend, which stands in for a scanner (support/test_scanner.h).
    // The PostgreSQL ODBC driver, which never frees what it kept of a statement that failed inside a transaction.
    // Qt WebEngine, whose embedded Chromium leaves its browser's objects, and the fonts it had fontconfig find, to the
    // end of the process.
    return "leak:libsane-test.so\n"
           "leak:psqlodbcw.so\n"
           "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}

/// Read by the address sanitizer of the asan preset. Qt WebEngine's embedded Chromium frees some of its own objects
/// through a base class of another size, and that check cannot be confined to one library; so the tests go without it.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

void talvs::endWithoutExitHandlers()
{
    quickly = true;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("TALVS_TEST_ON_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    // Qt's own event dispatcher says truthfully when it is about to wait, which the window driver relies on.
    qputenv("QT_NO_GLIB", "1");
    // No test reads or writes the application folder of whoever runs it.
    QTemporaryDir home;
    qputenv("TALVS_HOME", home.path().toUtf8());
    // Nor the user's ODBC data sources, among which the mail merge registers its own.
    qputenv("ODBCINI", (home.path() + "/odbc.ini").toUtf8());
    // The embedded browser's sandbox cannot start as root, which containers run tests as, nor without a GPU.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    printMessage = qInstallMessageHandler(printUnlessNoise);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
#ifndef TALVS_CHECKS_LEAKS // the leak checker needs the exit handlers, which free what the libraries keep
    if (quickly) {
        home.remove();
        std::fflush(nullptr);
        std::_Exit(result);
    }
#endif
    return result;
}
