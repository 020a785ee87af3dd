#include "AppIdentity.h"
#include "CommandLine.h"
#include "DataFolder.h"
#include "DictionaryGuard.h"
#include "EndSignals.h"
#include "GameLanguage.h"
#include "GameWindows.h"
#include "LastWords.h"
#include "Mydict.h"
#include "OptionReader.h"
#include "RaceController.h"
#include "ReadyNotice.h"
#include "ServiceAddress.h"
#include "StartingBoard.h"
#if QS_SELF_UPDATE
#include "InstallProgressWindow.h"
#include "UpdateController.h"
#endif

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // The line is read before Qt starts: --help, --version and a mistake are
    // answered without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine options = parseCommandLine(arguments);
    if (options.help) {
        std::printf("%s", qPrintable(helpText()));
        return 0;
    }
    if (options.version) {
        std::printf("%s", qPrintable(versionLine()));
        return 0;
    }
    const ServiceAddress service = resolveServiceAddress(options.serviceUrl);
    const QString mistake = !options.error.isEmpty() ? options.error : service.error;
    if (!mistake.isEmpty()) {
        std::fputs(commandline::refusal("quarnelsolo", mistake.toStdString()).c_str(), stderr);
        return commandline::refusedStatus;
    }
    // Without a display Qt would abort in its platform plugin; say why instead.
    if (!displayAvailable()) {
        std::fprintf(stderr, "quarnelsolo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "start the game from a desktop session.\n");
        return 1;
    }

    // A write to a display or a connection that has gone away must come back
    // as an error, not end the process: a lost display is noticed by Qt,
    // which then ends the game through its last words (the tally kept).
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarnelsolo"));
    appidentity::apply();
    // Before any window exists, so that every text is read in the player's language.
    const QString languageProblem =
        gamelanguage::install(gamelanguage::choose(options.language, QLocale::system().uiLanguages()));
    if (!languageProblem.isEmpty())
        std::fprintf(stderr, "quarnelsolo: %s\n", qPrintable(languageProblem));

#if QS_SELF_UPDATE
    if (!options.installProgress.isEmpty()) {
        // Shown until the installer ends this process; the installer waits
        // for the line "shown" before it goes on.
        InstallProgressWindow progress(options.installProgress);
        progress.show();
        QTimer::singleShot(0, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
        return QApplication::exec();
    }
#endif
    datafolder::setOverride(options.configFolder);

    TmainOptions windowOptions;
    windowOptions.seed = options.seed;
    // Logout, shutdown and Ctrl+C end the game the way closing its window
    // does. A signal that comes while the windows are still being built (a
    // start-up message box may be open) ends the game once they are.
    // No message box may hold up such an end: the tally's and the
    // settings' write errors go to stderr. The tally is saved before
    // anything else, so that whatever follows cannot cost a finished game.
    const auto endQuietly = [](GameWindows &windows) {
        windows.tallylist().setQuietEnd();
        windows.tallylist().save();
        windows.main().setQuietEnd();
        windows.main().close();
    };
    GameWindows *built = nullptr;
    bool endAsked = false;
    EndSignals endSignals([&built, &endAsked, &endQuietly] {
        endAsked = true;
        if (built)
            endQuietly(*built);
        // exit(), not quit(): quit() does nothing before exec() runs, and
        // exit() also ends a message box's loop.
        QApplication::exit(0);
    });
#if QS_SELF_UPDATE
    GameWindows windows(windowOptions, service.base,
                        [&options](UpdateSetup &update) { update.justUpdated = options.updated; });
#else
    GameWindows windows(windowOptions, service.base);
#endif
    built = &windows;
    // A lost display ends the process from inside Qt, past all of the below:
    // keep the tally and remove the word copy then. The settings are not
    // written: the window they describe is gone.
    setLastWords([&windows] {
        windows.tallylist().setQuietEnd();
        windows.tallylist().save();
        windows.main().words().close();
    });
    int status = 0;
    if (endAsked) {
        endQuietly(windows);
    } else {
        windows.main().show();
        // The first turn of the event loop: the window is up and answers.
        QTimer::singleShot(0, [] { announceReady(); });
        // Once the window is up, so that a message about a bad link stands over it.
        QTimer::singleShot(0, &windows.main(), [&options, &windows] {
            startAskedBoard(options, windows.main(), windows.todayBoard());
            // A race link joins its room; only then is the race made at all.
            // Said on the standard output as a board is, for whoever opened
            // the link (a desktop's handler, a test) to see it arrived.
            if (!options.raceRoom.isEmpty()) {
                std::printf("quarnelsolo: joining race %s\n", options.raceRoom.toUtf8().constData());
                std::fflush(stdout);
                windows.race().joinRoom(options.raceRoom);
            }
        });
        status = QApplication::exec();
    }
    setLastWords(nullptr);
    return status;
}
