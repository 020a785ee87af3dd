#pragma once
// Looking back at words: the game review (REVIEW on the game-over panel and
// View > Game Review, for the last finished game) and the option Show Best
// Word After Each Word. The best words are found only once a word has been
// accepted, never for the turn in play: on a worker thread as the game goes,
// so that the last word's answer does not wait for ten searches, or here
// when the option shows each one at once.

#include "GameRecord.h"
#include "GameReview.h"
#include "LastGameFile.h"
#include "ReviewInProgress.h"
#include "Subscription.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class GameReviewWindow;
class QueuedTurnReviews;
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
    // game checks words against. `lastGame`: where the last finished game's
    // record is kept between runs (see LastGameFile.h); empty: nowhere.
    GameReviewController(WindowSeam &window, GameOverSeam &gameOver, PlayAreaSeam &playArea, SettingsSeam &settings,
                         std::span<const std::byte> records, std::filesystem::path lastGame = {});
    ~GameReviewController() override;

    // View > Game Review and REVIEW: the last finished game, of this run or
    // kept from an earlier one, or a message when there is none.
    void GameReview1Click();
    // Options > Show Best Word After Each Word.
    void ShowBestWord1Click();

    GameReviewWindow &reviewWindow();
    // Whether the finished game's best words are still being worked out
    // (REVIEW then finishes them at once).
    bool reviewPending() const { return finishing.has_value(); }
    QAction *gameReviewAction() const { return GameReview1; }
    QAction *showBestWordAction() const { return ShowBestWord1; }
    PictureButton *reviewButton() const { return button_review; }
    QLabel *bestWordLabel() const { return label_bestpossible; }

private:
    void wordAccepted(const PlayedTurn &turn);
    void turnReviewed(quint64 game, quint64 index, const ReviewedTurn &turn);
    // The finished game's review, once all its best words are in.
    void finishReview();
    void forgetShownBest();
    void keepFinishedGame();
    // The game kept from an earlier run, replayed when first asked for.
    std::optional<GameReview> keptGame();

    struct HeldBest {
        int turn = 0; // 1..10
        ReviewedTurn reviewed;
    };
    static QString revealedText(const std::vector<HeldBest> &revealed);

    WindowSeam &main;
    SettingsSeam &settings;
    std::span<const std::byte> words;
    BestWordFinder finder;
    std::optional<LastGameFile> lastGameFile;
    std::optional<GameRecord> keptRecord; // read at start, until this run finishes a game
    std::vector<HeldBest> heldBack;       // best words of this game not shown yet
    std::unique_ptr<GameReviewWindow> window;
    std::optional<GameReview> lastGame;
    std::uint64_t gamesStarted = 0;
    bool indexAsked = false;
    std::optional<ReviewInProgress> playing;   // the game in play
    std::optional<ReviewInProgress> finishing; // the finished game, until its best words are all in
    // Declared after the finder it searches with, so it stops first.
    std::unique_ptr<QueuedTurnReviews> reviews;
    QAction *GameReview1 = nullptr;
    QAction *ShowBestWord1 = nullptr;
    PictureButton *button_review = nullptr;
    QLabel *label_bestpossible = nullptr;
    Subscription wordsReviewed;
};
