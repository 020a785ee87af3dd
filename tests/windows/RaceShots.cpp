// Not a test: shows the race window's pages, the race strip beside a board
// and the countdown over it on a real display, one after the other, and
// saves the whole screen of each as a picture to look at, frames and all.
// scripts/race-screenshots.sh runs it under Xvfb with openbox.
// Usage: race_window_shots OUTPUT_FOLDER
#include "Artwork.h"
#include "RaceCountdown.h"
#include "RaceRooms.h"
#include "RaceStrip.h"
#include "RaceWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

using race::RoomState;

void save(const QString &folder, const char *name)
{
    QTest::qWait(700);
    const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        std::fprintf(stderr, "race_window_shots: cannot write %s\n", qPrintable(path));
    else
        std::printf("saved %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: race_window_shots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QPixmap tile = artwork::backgroundTile(1);

    RaceWindow window(tile, QStringLiteral("https://scores.example/"));
    const QString link = QStringLiteral("quarnelsolo:race/amber-otter-482913");
    const QString page = QStringLiteral("https://scores.example/race/amber-otter-482913");
    window.move(40, 30);
    window.showStart(QStringLiteral("Ann"));
    window.show();
    save(folder, "race-start");

    window.showRoom(raceroom::room(RoomState::open, {{1, "Ann"}}), 1, link, page);
    save(folder, "race-lobby-alone");
    window.showRoom(raceroom::room(RoomState::open, {{1, "Ann"}, {2, "Bo", true}, {3, raceroom::wideName}}), 1, link,
                    page);
    save(folder, "race-lobby-creator");
    window.showRoom(raceroom::room(RoomState::open, {{1, "Ann"}, {2, "Bo"}}), 2, link, page);
    window.showRefusal(QStringLiteral("a racer of this room is already called Bo"));
    save(folder, "race-lobby-joiner");
    window.showRoom(raceroom::room(RoomState::finished, {{1, "Ann", true, false, 10, 231, true, 4},
                                                         {2, "Bo", true, false, 10, 254, true},
                                                         {3, raceroom::wideName, true, true, 3, 41, true}}),
                    1, link, page);
    save(folder, "race-finish");
    window.hide();

    // A stand-in for the main window: its board frame with the strip right
    // of it and the countdown over the board.
    QWidget main;
    main.setWindowTitle(QStringLiteral("Quarnel Solo"));
    main.setFixedSize(751 + 5 + RaceStrip::designedSize.width() + 3, 533);
    main.setAutoFillBackground(true);
    QPalette colours = main.palette();
    colours.setBrush(QPalette::Window, QBrush(tile));
    main.setPalette(colours);
    QLabel board(&main);
    board.setPixmap(artwork::boardBackground(1));
    board.setGeometry(13, 109, 481, 401);
    RaceStrip strip(&main);
    strip.move(756, 1);
    RaceCountdown countdown(&board);
    main.move(10, 10);
    main.show();
    strip.showLine(RaceLine::live);
    strip.showRoom(raceroom::room(RoomState::running, {{1, "Ann", true, false, 3, 60},
                                                       {2, "Bo", true, false, 3, 70},
                                                       {3, raceroom::wideName, true, true, 2, 20},
                                                       {4, "Di", true, false, 10, 200},
                                                       {5, "Eve", true, false, 3, 55}}),
                   1);
    strip.showRoom(raceroom::room(RoomState::running, {{1, "Ann", true, false, 4, 95},
                                                       {2, "Bo", true, false, 4, 109},
                                                       {3, raceroom::wideName, true, true, 2, 20},
                                                       {4, "Di", true, false, 10, 200},
                                                       {5, "Eve", true, false, 3, 55, false, 0, true}}),
                   1);
    strip.showLine(RaceLine::reconnecting);
    save(folder, "race-strip");
    countdown.showCountdown(5);
    save(folder, "race-get-ready");
    countdown.showCountdown(3);
    save(folder, "race-countdown");
    return 0;
}
