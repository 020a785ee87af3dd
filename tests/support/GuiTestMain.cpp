// Entry point of every widget test: Qt runs on its offscreen platform, so the
// tests need no display, and writes nothing into the user's own settings.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QStandardPaths::setTestModeEnabled(true);
    // The game checks for updates when its window is shown: unless a test
    // names its own server, that goes to a loopback port nothing listens on.
    if (qEnvironmentVariableIsEmpty("QUARNELSOLO_SERVICE_URL"))
        qputenv("QUARNELSOLO_SERVICE_URL", "http://127.0.0.1:9/");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
