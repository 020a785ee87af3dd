#include "TodayBoardController.h"

#include "DailyBoard.h"
#include "GameCore.h"
#include "MainWindowSeams.h"
#include "PlayedDays.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

TodayBoardController::TodayBoardController(WindowSeam &window, QLabel &boardLabel, PlayedDays &days, Today given)
    : QObject(nullptr), main(window), label(boardLabel), played(days), today(std::move(given))
{
    if (!today)
        today = [] { return utcToday(); };

    QMenu &file = main.menu(MenuPlace::file);
    PlayTodaysBoard1 = new QAction(tr("Play Today's Board"), &main.topWindow());
    PlayTodaysBoard1->setObjectName(QStringLiteral("PlayTodaysBoard1"));
    // After Start Game and Play Board Number….
    const QList<QAction *> items = file.actions();
    file.insertAction(items.size() > 2 ? items.at(2) : nullptr, PlayTodaysBoard1);
    connect(PlayTodaysBoard1, &QAction::triggered, this, &TodayBoardController::PlayTodaysBoard1Click);

    gameWatched = main.game().onWordAccepted([this](const PlayedTurn &) {
        if (!main.game().playing())
            gameOver();
    });
}

void TodayBoardController::PlayTodaysBoard1Click()
{
    main.game().playBoardNumber(boardNumber());
}

std::uint32_t TodayBoardController::boardNumber() const
{
    return dailyBoardNumber(today());
}

std::string TodayBoardController::boardDay(std::uint32_t board) const
{
    const auto day = todayOrYesterdayWithBoard(board, today());
    return day ? isoDate(*day) : std::string();
}

void TodayBoardController::gameOver()
{
    const auto board = main.game().boardNumber();
    day = board ? boardDay(*board) : std::string();
    counts = false;
    if (day.empty())
        return;
    std::string unread;
    counts = !played.played(day, &unread);
    if (!unread.empty())
        emit daysProblem(tr("The days already played are not known (%1); this game counts for the day.")
                             .arg(QString::fromStdString(unread)));
    if (counts) {
        std::string why;
        if (!played.markPlayed(day, why))
            emit daysProblem(tr("The day's board is not noted as played: %1").arg(QString::fromStdString(why)));
    }
    const QString shownDay = QString::fromStdString(day);
    label.setText(counts ? tr("Today's Board, %1").arg(shownDay) : tr("Today's Board, %1 (practice)").arg(shownDay));
}
