#pragma once
// Looking back at words: the game review (REVIEW on the game-over panel and
// View > Game Review, for the last finished game) and the option Show Best
// Word After Each Word. The best words are found only once a word has been
// accepted, never for the turn in play.

#include "GameReview.h"
#include "Subscription.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class GameReviewWindow;
class PictureButton;
class QAction;
class QLabel;
class GameOverSeam;
class PlayAreaSeam;
class SettingsSeam;
class WindowSeam;

class GameReviewController : public QObject {
    Q_OBJECT
public:
    // REVIEW goes on the game-over panel, the best words in the play area,
    // and the option is kept in the settings. `records`: the word list the
    // game checks words against.
    GameReviewController(WindowSeam &window, GameOverSeam &gameOver, PlayAreaSeam &playArea, SettingsSeam &settings,
                         std::span<const std::byte> records);
    ~GameReviewController() override;

    // View > Game Review and REVIEW: the last finished game, or a message
    // when no game has been finished yet.
    void GameReview1Click();
    // Options > Show Best Word After Each Word.
    void ShowBestWord1Click();

    GameReviewWindow &reviewWindow();
    QAction *gameReviewAction() const { return GameReview1; }
    QAction *showBestWordAction() const { return ShowBestWord1; }
    PictureButton *reviewButton() const { return button_review; }
    QLabel *bestWordLabel() const { return label_bestpossible; }

private:
    void wordAccepted(const PlayedTurn &turn);
    void forgetShownBest();

    struct HeldBest {
        int turn = 0; // 1..10
        ReviewedTurn reviewed;
    };
    static QString revealedText(const std::vector<HeldBest> &revealed);

    WindowSeam &main;
    SettingsSeam &settings;
    BestWordFinder finder;
    std::vector<HeldBest> heldBack; // best words of this game not shown yet
    std::unique_ptr<GameReviewWindow> window;
    std::optional<GameReview> lastGame;
    QAction *GameReview1 = nullptr;
    QAction *ShowBestWord1 = nullptr;
    PictureButton *button_review = nullptr;
    QLabel *label_bestpossible = nullptr;
    Subscription wordsReviewed;
};
