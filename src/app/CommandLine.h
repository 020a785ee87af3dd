#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the game takes from its command line.
struct CommandLine {
    std::optional<unsigned> seed; // --seed N: replay the same letters
    QString configFolder;         // --config-dir DIR: where settings and tally live
    QString serviceUrl;           // --service-url URL: the score server (see ServiceAddress.h)
    bool updated = false;         // --updated: the first start after an update
    QString installProgress;      // --install-progress VERSION: only the installer's progress window
    QString language;             // --language LANG: the catalogue to use instead of the desktop's
    // The board the first game is dealt from: --board N, or a link
    // "quarnelsolo:board/N" given as the one argument; --today for the day's
    // board (UTC). Or the live race to join: --race NAME, or a link
    // "quarnelsolo:race/NAME" as the one argument. A malformed number, name
    // or link, or more than one of these, is no error: `boardProblem` says
    // what was wrong, the player is told, and the game starts as usual.
    std::optional<std::uint32_t> board;
    bool today = false;
    QString raceRoom; // the room's name in lower case; empty: no race asked for
    QString boardProblem;
    // When the problem is one of the command line's own sentences, that
    // sentence's English source: the line is read before the player's
    // catalogue is installed, so it is translated when shown.
    const char *boardProblemSentence = nullptr;
    QString boardProblemLink; // the link or name the sentence quotes, as "%1"
    bool help = false;        // --help: print helpText() and end
    bool version = false;     // --version: print versionLine() and end
    QString error;            // non-empty when the arguments could not be read
};

// Reads the program's arguments, its name first. It needs no application
// object, so main reads the line, and answers --help, --version and a
// mistake, before Qt looks for a display.
CommandLine parseCommandLine(const QStringList &arguments);

// The board problem as the player reads it, in the installed language where
// the catalogue has the sentence; a link reader's problem stays as it came.
QString shownBoardProblem(const CommandLine &line);

QString helpText();
// "quarnelsolo <release version>\n", the line --version prints.
QString versionLine();

// True when Qt can reach a display: a platform was chosen explicitly, or an
// X11 or Wayland display is named in the environment.
bool displayAvailable();
