// Entry point of the tests that run the main window on a real X server: it
// starts a private Xvfb (and, with --window-manager NAME, that window
// manager), points Qt's xcb platform at it and runs the tests there.
#include "VirtualDisplay.h"
#include "X11Session.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--window-manager") == 0)
            x11session::windowManager = argv[i + 1];

    std::unique_ptr<testsupport::VirtualDisplay> display;
    try {
        display = std::make_unique<testsupport::VirtualDisplay>(x11session::screenWidth, x11session::screenHeight,
                                                                x11session::windowManager);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cannot set up the X display: %s\n", error.what());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(display->name()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QStandardPaths::setTestModeEnabled(true);
    int result = 1;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
