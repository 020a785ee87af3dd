#include "ChallengeController.h"

#include "Accessible.h"
#include "BoardLink.h"
#include "GameCore.h"
#include "MainLayout.h"
#include "MainWindowSeams.h"
#include "PictureButton.h"
#include "PoliteAnnouncer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolTip>

ChallengeController::ChallengeController(WindowSeam &window, GameOverSeam &gameOver, QString base, BoardDay day)
    : QObject(nullptr), main(window), note(gameOver.noteLine()), serviceBase(std::move(base)), boardDay(std::move(day))
{
    button_challenge = new PictureButton(tr("CHALLENGE"), &gameOver.gameOverPanel());
    button_challenge->setObjectName(QStringLiteral("button_challenge"));
    button_challenge->setGeometry(mainlayout::gameover::challengeButton);
    button_challenge->setToolTip(tr("Copy a challenge on this board to the clipboard"));
    connect(button_challenge, &PictureButton::clicked, this, &ChallengeController::button_challengeClick);
    gameOver.addGameOverButton(button_challenge);
    // The announcements' own text, apart from the note: the note keeps
    // saying whatever is written on it next.
    speaker = new QWidget(&gameOver.gameOverPanel());
    speaker->setObjectName(QStringLiteral("challenge_news"));
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->setGeometry(mainlayout::gameover::challengeButton);
    accessible::markAsText(speaker, QString());
    news = new PoliteAnnouncer(speaker, 0);
}

void ChallengeController::button_challengeClick()
{
    const GameCore &game = main.game();
    const auto board = game.boardNumber();
    if (!board)
        return;
    boardlink::Challenge challenge;
    challenge.board = *board;
    challenge.score = game.totalscore();
    challenge.day = boardDay ? boardDay() : std::string();
    challenge.serviceBase = serviceBase.toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(boardlink::challengeText(challenge)));
    // Said on the panel, where the eye already is and where screen readers
    // hear of the line's change; the tip is for the mouse player's pointer.
    const QString done = tr("Challenge copied: paste it to a friend.");
    note.setText(done);
    // The reader also says it at once, wherever its focus is.
    news->sayNow(done);
    QToolTip::showText(button_challenge->mapToGlobal(QPoint(0, button_challenge->height())), done, button_challenge);
}
