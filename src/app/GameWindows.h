#pragma once

#include "LazyPart.h"
#include "mainform.h"
#include "tallylistform.h"

#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <memory>

class BoardNumberController;
class ChallengeController;
class PlayedDays;
class QAction;
class RaceController;
class TodayBoardController;
class GameReviewController;
class HighScoreController;
class KeyboardPlayController;
class UpdateController;
struct UpdateSetup;
class Tabout;
class Thighscore;
class Thelp;
class Tmultiplayer;

// The main window alone, built as GameWindows builds it: this is where its
// settings file, placer and instance marker are made, and the game core with
// its clock, sounds and guarded dictionary.
std::unique_ptr<Tmain> openMainWindow(const TmainOptions &options = TmainOptions());

// What a copy of the game started on settings another copy is using is told.
// English, as the catalogues know it in the context "GameWindows".
inline constexpr const char *anotherCopyRunning = QT_TRANSLATE_NOOP(
    "GameWindows", "Another Quarnel Solo is running with these settings; its games and yours are both kept");

// The file of the days whose board was played (PlayedDays), beside the settings file.
std::filesystem::path playedDaysBeside(const QString &settingsFile, const QString &gamename);

// Every window of the game, created hidden in a fixed order: the main window
// first, since the others take its background picture and its game name.
class GameWindows {
public:
    // `serviceBase`: the score server's address, ending in "/"; empty: the
    // one QUARNELSOLO_SERVICE_URL or the build names.
    // `update` adjusts the update's setup after the real game's defaults are
    // filled in (tests point it elsewhere).
    explicit GameWindows(const TmainOptions &options = TmainOptions(), const QString &serviceBase = QString(),
                         const std::function<void(UpdateSetup &)> &update = {});
    ~GameWindows();

    Tmain &main() { return *mainWindow; }
    Ttallylist &tallylist() { return *tallylistWindow; }
    Tabout &about();
    Thelp &help();
    Thighscore &highscore();
    HighScoreController &highscoreController();
    Tmultiplayer &multiplayer();
    KeyboardPlayController &keyboard() { return *keyboardPlay; }
    BoardNumberController &boardNumbers() { return *boardNumberPlay; }
    TodayBoardController &todayBoard() { return *todayPlay; }
    ChallengeController &challenge() { return *challenges; }
    GameReviewController &review() { return *gameReview; }
    // The live race, made at its menu item's first use or by a race link.
    RaceController &race();
    bool raceMade() const { return racing.built(); }
    QAction *raceMenuItem() const { return raceItem; }
#if QS_SELF_UPDATE
    UpdateController &updateController()
    {
        return *updates;
    }
#endif

private:
    std::unique_ptr<Tmain> mainWindow;
    std::unique_ptr<Ttallylist> tallylistWindow;
    // The information windows, made when first shown.
    LazyPart<Tabout> aboutWindow;
    LazyPart<Thelp> helpWindow;
    // The high-score window and its controller, made at the first SEND
    // SCORE or HIGH SCORE.
    struct OnlineScores;
    LazyPart<OnlineScores> onlineScores;
    LazyPart<Tmultiplayer> multiplayerWindow;
    // Play beyond the designed window: keys, board numbers, the review.
    std::unique_ptr<KeyboardPlayController> keyboardPlay;
    std::unique_ptr<BoardNumberController> boardNumberPlay;
    std::unique_ptr<PlayedDays> playedDays;
    std::unique_ptr<TodayBoardController> todayPlay;
    std::unique_ptr<ChallengeController> challenges;
    std::unique_ptr<GameReviewController> gameReview;
#if QS_SELF_UPDATE
    std::unique_ptr<UpdateController> updates;
#endif
    QAction *raceItem = nullptr;
    LazyPart<RaceController> racing;
};
