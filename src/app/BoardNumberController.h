#pragma once
// Shareable boards in the main window: every game deals from a board number
// (the first of a seeded run is the seed), the game-over panel shows it, and
// File > Play Board Number… starts a game on a number typed in.

#include "Subscription.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class GameOverSeam;
class WindowSeam;

class BoardNumberController : public QObject {
    Q_OBJECT
public:
    // Asks the player for a number; nothing when they cancel.
    using AskNumber = std::function<std::optional<QString>()>;

    // `ask` empty: a plain input box over the window.
    // The number is shown on the game-over panel.
    BoardNumberController(WindowSeam &window, GameOverSeam &gameOver, std::uint32_t runSeed, AskNumber ask = {});

    QAction *playBoardNumberAction() const { return PlayBoardNumber1; }
    QLabel *numberLabel() const { return label_boardnumber; }

    // File > Play Board Number….
    void PlayBoardNumber1Click();

private:
    void showNumber();

    WindowSeam &main;
    AskNumber askNumber;
    QAction *PlayBoardNumber1 = nullptr;
    QLabel *label_boardnumber = nullptr;
    Subscription numberShown;
};
