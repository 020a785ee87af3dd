#include "GameWindows.h"

#include "BoardNumberController.h"
#include "CatalogueGameTexts.h"
#include "ChallengeController.h"
#include "DataFolder.h"
#include "Dialogs.h"
#include "DictionaryGuard.h"
#include "FixedPalette.h"
#include "GameCore.h"
#include "GameReviewController.h"
#include "GameSounds.h"
#include "HighScoreController.h"
#include "InstanceMarker.h"
#include "KeyboardPlayController.h"
#include "LastGameFile.h"
#include "LetterDraw.h"
#include "MainLayout.h"
#include "PlayedDays.h"
#include "RaceController.h"
#include "SecondTimer.h"
#include "ServiceAddress.h"
#include "StateFiles.h"
#include "Tiles.h"
#include "TodayBoardController.h"
#if QS_SELF_UPDATE
#include "UpdateController.h"
#include "UpdateSetupDefaults.h"
#endif
#include "WindowPlacer.h"
#include "builtinwordlist.h"
#include "buildsettings.h"
#include "diskcopy.h"
#include "wordrecords.h"
#include "aboutform.h"
#include "helpform.h"
#include "highscoreform.h"
#include "multiplayerform.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

std::unique_ptr<Tmain> openMainWindow(const TmainOptions &options)
{
    std::unique_ptr<Tmain> main(new Tmain(options));
    MainWindowParts parts;
    const QString folder = options.dataFolder.isEmpty() ? datafolder::resolve() : options.dataFolder;
    parts.settingsPath = folder + main->gameName() + QStringLiteral(".ini");
    parts.sounds = std::make_unique<GameSounds>([window = main.get()] { return window->soundsWanted(); },
                                                options.soundOutput ? options.soundOutput() : nullptr);
    parts.placer = std::make_unique<WindowPlacer>(*main, mainlayout::client::minimum,
                                                  options.placesItself.value_or(WindowPlacer::windowPlacesItself()));
    // The dictionary writes and opens its disk copy once the window is up
    // (DictionaryGuard); a failure is reported there, once.
    const RecordList builtIn = builtInWordList();
    const std::filesystem::path copyFolder =
        options.wordCopyFolder.empty() ? defaultWordCopyFolder() : options.wordCopyFolder;
    parts.words = std::make_unique<DictionaryGuard>(options.wordList ? *options.wordList : builtIn, copyFolder,
                                                    main->messageBoxes());
    parts.marker = std::make_unique<InstanceMarker>(main->gameName(), folder);
    parts.clock = std::make_unique<SecondTimer>();

    GameServices services;
    services.canvas = main.get();
    services.screen = main.get();
    services.clock = parts.clock.get();
    services.sound = parts.sounds.get();
    services.dictionary = options.wordChecker ? options.wordChecker : parts.words.get();
    // Stateless, so one serves every window the program opens.
    static const CatalogueGameTexts catalogueTexts;
    services.texts = &catalogueTexts;
    const std::uint32_t seed = options.seed ? *options.seed : clockSeed();
    parts.core = std::make_unique<GameCore>(services, seededOutcomes(seed), buildsettings::supportEmail);
    parts.clock->ticksTo(*parts.core);
    main->open(std::move(parts));
    return main;
}

namespace {

// The program ends with the main window, even while others are open.
template <class Window>
std::unique_ptr<Window> secondaryWindow(std::unique_ptr<Window> window)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);
    return window;
}

} // namespace

struct GameWindows::OnlineScores {
    std::unique_ptr<Thighscore> window;
    std::unique_ptr<HighScoreController> controller;
};

std::filesystem::path playedDaysBeside(const QString &settingsFile, const QString &gamename)
{
    return std::filesystem::path(settingsFile.toStdString()).parent_path() / (gamename.toStdString() + "days.txt");
}

GameWindows::GameWindows(const TmainOptions &options, const QString &serviceBase,
                         const std::function<void(UpdateSetup &)> &update)
{
    // Tips and menus open as windows of their own: they would take the
    // desktop's palette, not the game's.
    fixedpalette::coverPopups();
    mainWindow = openMainWindow(options);
    // The files kept between runs: beside the settings, but for a game that
    // keeps its settings in the user's configuration folder, which keeps
    // them in the user's state folder (moved there once, from beside them).
    const std::string gamename = mainWindow->gameName().toStdString();
    const std::filesystem::path stateFolder = options.dataFolder.isEmpty() && datafolder::isUserConfigFolder()
                                                  ? userStateFolder(gamename)
                                                  : std::filesystem::path();
    std::vector<std::string> moveNotes;
    const auto stateFile = [&stateFolder, &moveNotes](const std::filesystem::path &besideSettings) {
        return stateFolder.empty() ? besideSettings
                                   : moveStateFile(besideSettings, stateFolder / besideSettings.filename(), moveNotes);
    };
    const std::filesystem::path tallyFile =
        stateFile(tallyFileBeside(mainWindow->settingsPath(), mainWindow->gameName()));
    const std::filesystem::path playedDaysFile =
        stateFile(playedDaysBeside(mainWindow->settingsPath(), mainWindow->gameName()));
    const std::filesystem::path lastGameFile =
        stateFile(lastGameBeside(mainWindow->settingsPath().toStdString(), gamename));
    for (const std::string &note : moveNotes)
        std::fprintf(stderr, "quarnelsolo: %s\n", note.c_str());
    tallylistWindow = std::make_unique<Ttallylist>(
        TallylistSetup{tallyFile, mainWindow->backgroundPicture(), options.dialogs, mainWindow.get()});
    mainWindow->game().setTally(*tallylistWindow);
    // Both copies' games are kept (the tally merges at every save); the
    // player only needs to know why the tally grows by games not seen here.
    if (mainWindow->instanceMarker().othersShareTheFolder())
        mainWindow->showMessage(QCoreApplication::translate("GameWindows", anotherCopyRunning).toStdString());
    tallylistWindow->setAttribute(Qt::WA_QuitOnClose, false);
    Tmain *main = mainWindow.get();
    // The window's roles, each handed to the controllers that use it.
    WindowSeam &window = *mainWindow;
    PlayAreaSeam &playArea = *mainWindow;
    GameOverSeam &gameOver = *mainWindow;
#if QS_SELF_UPDATE
    TitleStripSeam &titleStrip = *mainWindow;
    UpdatePanelSeam &updatePanel = *mainWindow;
#endif
    SettingsSeam &settings = *mainWindow;
    aboutWindow =
        LazyPart<Tabout>([main] { return secondaryWindow(std::make_unique<Tabout>(main->backgroundPicture(), main)); });
    helpWindow = LazyPart<Thelp>([main] {
        return secondaryWindow(std::make_unique<Thelp>(
            main->backgroundPicture(), [main] { main->About1Click(); }, main));
    });
    multiplayerWindow = LazyPart<Tmultiplayer>([main] {
        return secondaryWindow(std::make_unique<Tmultiplayer>(main->backgroundPicture(), letterworth, main));
    });
    HighScoreController::Setup online;
    online.serviceBase = serviceBase.isEmpty() ? resolveServiceAddress(QString()).base : serviceBase;
    online.gamename = mainWindow->gameName();
    // What a start does not need is made when first needed: a LazyPart
    // whose maker runs at its first event (makeOnFirst) or accessor call.
    // Parts added later follow the same pattern.
    onlineScores = LazyPart<OnlineScores>([this, online] {
        auto made = std::make_unique<OnlineScores>();
        made->window = secondaryWindow(std::make_unique<Thighscore>(mainWindow->backgroundPicture(), mainWindow.get()));
        made->controller = std::make_unique<HighScoreController>(*mainWindow, *mainWindow, *made->window, online);
        made->controller->setDailyDay(
            [this] { return todayPlay->finishedCounts() ? todayPlay->finishedDay() : std::string(); });
        return made;
    });
    MainWindowEvents *events = &mainWindow->events();
    makeOnFirst(onlineScores, events, &MainWindowEvents::sendScoreAsked, mainWindow.get(),
                [](OnlineScores &made) { made.controller->button_sendscoreClick(); });
    makeOnFirst(onlineScores, events, &MainWindowEvents::highScoresAsked, mainWindow.get(),
                [](OnlineScores &made) { made.controller->button_highscoresClick(); });
#if QS_SELF_UPDATE
    UpdateSetup updateSetup = realUpdateSetup(online.serviceBase, *tallylistWindow);
    if (update)
        update(updateSetup);
    updates = std::make_unique<UpdateController>(window, updatePanel, titleStrip, settings, std::move(updateSetup));
#else
    (void)update; // a build without the self-update has nothing to adjust
#endif
    mainWindow->setSecondaryWindows({[this] { return tallylistWindow.get(); }, [this] { return &about(); },
                                     [this] { return &help(); }, [this] { return &multiplayer(); }});
    // These put their menu items and controls on the window at once; what
    // weighs (the review window, the finder's index) they make when first
    // used, as a new controller should.
    keyboardPlay = std::make_unique<KeyboardPlayController>(window, playArea);
    // The run's first board number is the seed the window's letter draw was
    // given, so a seeded run deals its first game as it always did.
    boardNumberPlay = std::make_unique<BoardNumberController>(
        window, gameOver, options.seed ? *options.seed : clockSeed(), options.askBoardNumber);
    playedDays = std::make_unique<PlayedDays>(playedDaysFile);
    todayPlay =
        std::make_unique<TodayBoardController>(window, *boardNumberPlay->numberLabel(), *playedDays, options.today);
    // Told on standard error each time, and to the player once a run, as
    // the tally's problems are: a file that stays unwritable would
    // otherwise bring the same box up after every game.
    QObject::connect(todayPlay.get(), &TodayBoardController::daysProblem,
                     [this, told = false](const QString &what) mutable {
                         std::fprintf(stderr, "quarnelsolo: %s\n", qPrintable(what));
                         if (!std::exchange(told, true))
                             mainWindow->messageBoxes().showError(what);
                     });
    // REVIEW before CHALLENGE: each puts its button next in the game-over
    // panel's keyboard order.
    gameReview = std::make_unique<GameReviewController>(
        window, gameOver, playArea, settings, options.wordList ? options.wordList->bytes : builtInWordList().bytes,
        lastGameFile);
    challenges = std::make_unique<ChallengeController>(window, gameOver, online.serviceBase,
                                                       [this] { return todayPlay->finishedDay(); });
    // Only the menu item is there from the start: the race's session,
    // windows and strip are made when the player first asks for a race.
    raceItem =
        RaceController::addMenuItem(window.menu(MenuPlace::file), todayPlay->playTodayAction(), window.topWindow());
    const QString raceBase = online.serviceBase;
    racing = LazyPart<RaceController>([main, raceBase] {
        return std::make_unique<RaceController>(*main, *main, *main, main->backgroundPicture(), raceBase);
    });
    QObject::connect(raceItem, &QAction::triggered, mainWindow.get(), [this] { race().openWindow(); });
}

// The tally list goes before the main window: saving the tally is part of
// its end, and it reads the main window's name while doing so.
GameWindows::~GameWindows()
{
#if QS_SELF_UPDATE
    updates.reset(); // puts the program back if an update was under way
#endif
    racing.reset(); // leaves a race under way while the windows still stand
    gameReview.reset();
    challenges.reset();
    todayPlay.reset();
    boardNumberPlay.reset();
    keyboardPlay.reset();
    tallylistWindow.reset();
    onlineScores.reset();
    aboutWindow.reset();
    helpWindow.reset();
    multiplayerWindow.reset();
    mainWindow.reset();
}

Tabout &GameWindows::about()
{
    return aboutWindow.get();
}

Thelp &GameWindows::help()
{
    return helpWindow.get();
}

Tmultiplayer &GameWindows::multiplayer()
{
    return multiplayerWindow.get();
}

RaceController &GameWindows::race()
{
    return racing.get();
}

Thighscore &GameWindows::highscore()
{
    return *onlineScores.get().window;
}

HighScoreController &GameWindows::highscoreController()
{
    return *onlineScores.get().controller;
}
