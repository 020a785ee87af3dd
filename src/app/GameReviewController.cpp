#include "GameReviewController.h"

#include "FlatPanel.h"
#include "GameCore.h"
#include "RecordReplay.h"
#include "GameReviewWindow.h"
#include "Labels.h"
#include "MainLayout.h"
#include "PictureButton.h"
#include "Scoring.h"
#include "SecondaryWindow.h"
#include "UiFonts.h"
#include "WinColor.h"
#include "wordrecords.h"
#include "MainWindowSeams.h"
#include "QueuedTurnReviews.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <cstdio>
#include <utility>

GameReviewController::GameReviewController(WindowSeam &mainWindow, GameOverSeam &gameOver, PlayAreaSeam &playArea,
                                           SettingsSeam &settings, std::span<const std::byte> records,
                                           std::filesystem::path lastGame)
    : QObject(nullptr), main(mainWindow), settings(settings), words(records), finder(records)
{
    if (!lastGame.empty()) {
        lastGameFile.emplace(std::move(lastGame));
        keptRecord = lastGameFile->read();
    }
    GameReview1 = main.menu(MenuPlace::view).addAction(tr("Game Review"));
    GameReview1->setObjectName(QStringLiteral("GameReview1"));
    connect(GameReview1, &QAction::triggered, this, &GameReviewController::GameReview1Click);

    ShowBestWord1 = main.menu(MenuPlace::options).addAction(tr("Show Best Word After Each Word"));
    ShowBestWord1->setObjectName(QStringLiteral("ShowBestWord1"));
    ShowBestWord1->setCheckable(true);
    ShowBestWord1->setChecked(settings.bestWordWanted());
    connect(ShowBestWord1, &QAction::triggered, this, &GameReviewController::ShowBestWord1Click);

    button_review = new PictureButton(tr("REVIEW"), &gameOver.gameOverPanel());
    button_review->setObjectName(QStringLiteral("button_review"));
    button_review->setGeometry(mainlayout::gameover::reviewButton);
    connect(button_review, &PictureButton::clicked, this, &GameReviewController::GameReview1Click);
    gameOver.addGameOverButton(button_review);

    label_bestpossible = makeLabel(&playArea.playArea(), QStringLiteral("label_bestpossible"), QString(),
                                   uifonts::sans(12, true), winColor(palette::darkBlue));
    label_bestpossible->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_bestpossible->setWordWrap(true);
    label_bestpossible->setGeometry(mainlayout::playarea::bestWords);

    reviews = std::make_unique<QueuedTurnReviews>(finder);
    connect(reviews.get(), &QueuedTurnReviews::reviewed, this, &GameReviewController::turnReviewed,
            Qt::QueuedConnection);
    wordsReviewed = main.game().onWordAccepted([this](const PlayedTurn &turn) { wordAccepted(turn); });
    // A new game starts without the last game's best word on show.
    connect(&main.events(), &MainWindowEvents::startAsked, this, &GameReviewController::forgetShownBest);
    // The finder's index takes some milliseconds to build: the first game's
    // start has the worker build it, rather than the first word's answer
    // when the option searches on the window's thread.
    connect(&main.events(), &MainWindowEvents::startAsked, this, [this] {
        if (!std::exchange(indexAsked, true))
            reviews->doChore([this] { finder.indexBytes(); });
    });
}

GameReviewController::~GameReviewController() = default;

// Made when first needed: nothing of the review is built at start-up.
GameReviewWindow &GameReviewController::reviewWindow()
{
    if (!window) {
        window = std::make_unique<GameReviewWindow>();
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *window;
}

void GameReviewController::forgetShownBest()
{
    if (!main.game().playing() || main.game().wordsdone() == 0) {
        label_bestpossible->clear();
        heldBack.clear();
    }
}

void GameReviewController::ShowBestWord1Click()
{
    settings.setBestWordWanted(ShowBestWord1->isChecked());
    if (!settings.bestWordWanted()) {
        label_bestpossible->clear();
        heldBack.clear();
    }
}

// The best word of a board the player has just left. A best word whose tiles
// still stand on the new board in an order that spells it is held back until
// they no longer do (or the game is over), so that the option never hands
// the player a word to play. Without the option the worker finds it.
void GameReviewController::wordAccepted(const PlayedTurn &turn)
{
    const GameCore &game = main.game();
    const bool gameOver = !game.playing();
    if (game.playedTurns().size() == 1) {
        heldBack.clear();
        if (playing)
            reviews->forget(playing->game()); // given up before its end
        playing.emplace(++gamesStarted, game.boardNumber());
    }
    if (!playing)
        return; // a game begun before this controller was made
    const std::size_t index = playing->played(turn);
    std::optional<ReviewedTurn> shown;
    if (settings.bestWordWanted()) {
        shown = reviewTurn(turn, finder);
        playing->reviewed(playing->game(), index, *shown);
    } else {
        reviews->review(playing->game(), index, turn);
    }
    if (gameOver) {
        finishing = std::exchange(playing, std::nullopt);
        lastGame.reset();
        keepFinishedGame();
        finishReview();
    }
    if (!shown)
        return;
    const int number = static_cast<int>(game.playedTurns().size());
    heldBack.push_back({number, *shown});
    std::vector<HeldBest> revealed;
    for (auto it = heldBack.begin(); it != heldBack.end();) {
        const auto &best = it->reviewed.best;
        if (gameOver || !best || !canSpell(game.board().cells(), best->word)) {
            revealed.push_back(*it);
            it = heldBack.erase(it);
        } else {
            ++it;
        }
    }
    if (!revealed.empty())
        label_bestpossible->setText(revealedText(revealed));
}

// A result of the worker, for the game in play, the game just finished, or
// one given up since (dropped).
void GameReviewController::turnReviewed(quint64 game, quint64 index, const ReviewedTurn &turn)
{
    if (playing && playing->reviewed(game, index, turn))
        return;
    if (finishing && finishing->reviewed(game, index, turn))
        finishReview();
}

void GameReviewController::finishReview()
{
    if (finishing && finishing->whole()) {
        lastGame = finishing->review();
        finishing.reset();
    }
}

// Every best word let go at once is shown, oldest first: one line each, or,
// when there are more than the label has lines for, one wrapped paragraph.
QString GameReviewController::revealedText(const std::vector<HeldBest> &revealed)
{
    QStringList lines;
    for (const HeldBest &held : revealed) {
        const QString word =
            held.reviewed.best ? QString::fromStdString(wordAndScore(held.reviewed.best->word, held.reviewed.bestScore))
                               : tr("no word");
        lines.append(tr("Best for word %1: %2").arg(held.turn).arg(word));
    }
    return lines.join(lines.size() > mainlayout::playarea::bestWordLines ? QStringLiteral("; ") : QStringLiteral("\n"));
}

// On the worker's thread: the file's syncs would hold up the game-over panel.
// Closing waits for it, so the game is still there for the next run.
void GameReviewController::keepFinishedGame()
{
    keptRecord.reset();
    auto record = main.game().record();
    if (!lastGameFile || !record)
        return;
    reviews->doChore([file = *lastGameFile, kept = std::move(*record)] {
        std::string why;
        if (!file.keep(kept, why))
            std::fprintf(stderr, "quarnelsolo: the last game is not kept for its review: %s\n", why.c_str());
    });
}

// The kept record is replayed with the rules and the word list the review
// uses; one that does not make a whole game is no game.
std::optional<GameReview> GameReviewController::keptGame()
{
    const std::optional<GameRecord> record = std::exchange(keptRecord, std::nullopt);
    if (!record)
        return std::nullopt;
    RecordReplay replay(record->board,
                        [this](const std::string &word) { return recordsHoldWord(words, capitals(word)); });
    for (const RecordedTurn &turn : record->turns)
        if (replay.play(turn))
            return std::nullopt;
    if (replay.unfinished())
        return std::nullopt;
    return reviewGame(replay.game().playedTurns(), record->board, finder);
}

void GameReviewController::GameReview1Click()
{
    if (finishing) {
        // Asked for before the worker is done: the few turns left are
        // searched here rather than keep the player waiting on it.
        finishing->finishWith(finder);
        finishReview();
    }
    if (!lastGame)
        lastGame = keptGame();
    if (!lastGame) {
        main.showMessage(tr("No game has been finished yet.").toStdString());
        return;
    }
    GameReviewWindow &shown = reviewWindow();
    shown.showReview(*lastGame);
    if (!shown.isVisible())
        secondarywindow::placeOver(&shown, &main.topWindow());
    shown.show();
    shown.raise();
    shown.activateWindow();
}
