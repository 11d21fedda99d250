#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("TALVS_TEST_ON_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    // Qt's own event dispatcher says truthfully when it is about to wait, which the window driver relies on.
    qputenv("QT_NO_GLIB", "1");
    // No test reads or writes the application folder of whoever runs it.
    const QTemporaryDir home;
    qputenv("TALVS_HOME", home.path().toUtf8());
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
