#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("TALVS_TEST_ON_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reads or writes the application folder of whoever runs it.
    const QTemporaryDir home;
    qputenv("TALVS_HOME", home.path().toUtf8());
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
