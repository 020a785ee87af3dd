#include "CommandLine.h"
#include "DataFolder.h"
#include "GameWindows.h"
#include "ServiceAddress.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (asksForVersion(argc, argv)) {
        std::printf("%s\n", qPrintable(versionLine()));
        return 0;
    }
    // Without a display Qt would abort in its platform plugin; say why instead.
    if (!displayAvailable()) {
        std::fprintf(stderr, "quarnelsolo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "start the game from a desktop session.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarnelsolo"));
    QApplication::setDesktopFileName(QStringLiteral("quarnelsolo"));

    const CommandLine options = parseCommandLine(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    const ServiceAddress service = resolveServiceAddress(options.serviceUrl);
    if (!service.error.isEmpty()) {
        std::fprintf(stderr, "quarnelsolo: %s\n", qPrintable(service.error));
        return 2;
    }
    datafolder::setOverride(options.configFolder);

    TmainOptions windowOptions;
    windowOptions.seed = options.seed;
    GameWindows windows(windowOptions, service.base);
    windows.main().show();
    return QApplication::exec();
}
