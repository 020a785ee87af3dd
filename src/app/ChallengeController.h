#pragma once
// CHALLENGE on the game-over panel: copies a short text to the clipboard
// that names the board and the score, with a link that opens the game on
// that board and the board's page on the score service, for the player to
// paste into a message to a friend.

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class GameOverSeam;
class WindowSeam;
class PictureButton;
class PoliteAnnouncer;
class QWidget;
class QLabel;

class ChallengeController : public QObject {
    Q_OBJECT
public:
    // The day whose board the last game was on ("2026-12-16"), empty when
    // it was no day's board.
    using BoardDay = std::function<std::string()>;

    // CHALLENGE goes on the game-over panel. `serviceBase`: the score
    // service's address, ending in "/".
    ChallengeController(WindowSeam &window, GameOverSeam &gameOver, QString serviceBase, BoardDay boardDay = {});

    PictureButton *challengeButton() const { return button_challenge; }
    PoliteAnnouncer &announcer() const { return *news; }

    // Copies the challenge of the finished game and says so in the panel's
    // note; nothing when the game was not dealt from a board number.
    void button_challengeClick();

private:
    WindowSeam &main;
    QLabel &note;
    QString serviceBase;
    BoardDay boardDay;
    PictureButton *button_challenge = nullptr;
    QWidget *speaker = nullptr;
    PoliteAnnouncer *news = nullptr;
};
