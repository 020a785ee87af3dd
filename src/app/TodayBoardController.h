#pragma once
// Today's board: one board for everyone on a UTC date, its number a fixed
// function of the date. File > Play Today's Board (and --today) start it.
// When a game on a day's board ends, the game-over panel names the board;
// the first finished game of that board counts for the day's table, and the
// played day is kept (PlayedDays) so that every later game on it is practice.

#include "Subscription.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class WindowSeam;
class PlayedDays;
class QAction;
class QLabel;

class TodayBoardController : public QObject {
    Q_OBJECT
public:
    using Today = std::function<std::chrono::year_month_day()>;

    // `boardLabel`: the game-over panel's line that names the board.
    // `today`: the UTC date; empty: the system clock's.
    TodayBoardController(WindowSeam &window, QLabel &boardLabel, PlayedDays &days, Today today = {});

    QAction *playTodayAction() const { return PlayTodaysBoard1; }

    // File > Play Today's Board.
    void PlayTodaysBoard1Click();
    // The board of the day (UTC) as it is now.
    std::uint32_t boardNumber() const;

    // The last finished game: the day whose board it was ("" for none) and
    // whether it is the one that counts for that day's table.
    const std::string &finishedDay() const { return day; }
    bool finishedCounts() const { return counts; }

signals:
    // The file of played days could not be read or written; `what` says so
    // in the player's language, as a message box shows it.
    void daysProblem(const QString &what);

private:
    void gameOver();
    // The day, today or yesterday, whose board `board` is; empty for none.
    std::string boardDay(std::uint32_t board) const;

    WindowSeam &main;
    QLabel &label;
    PlayedDays &played;
    Today today;
    QAction *PlayTodaysBoard1 = nullptr;
    std::string day;
    bool counts = false;
    Subscription gameWatched;
};
