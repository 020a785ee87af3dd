#include "GameWindows.h"

namespace {
std::unique_ptr<QWidget> plainWindow(const QString &name, const QString &caption, QSize clientSize)
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->resize(clientSize);
    return window;
}
} // namespace

GameWindows::GameWindows(const TmainOptions &options)
{
    mainWindow = std::make_unique<Tmain>(options);
    tallylistWindow = std::make_unique<Ttallylist>(TallylistSetup{
        tallyFileBeside(mainWindow->settingsPath(), mainWindow->gamename), mainWindow->backgroundPicture(),
        options.dialogs, mainWindow.get()});
    mainWindow->setTally(*tallylistWindow);
    aboutWindow = plainWindow(QStringLiteral("about"), QStringLiteral("Quarnel Solo - About"), {304, 193});
    helpWindow = plainWindow(QStringLiteral("help"), QStringLiteral("Quarnel Solo - Help File"), {523, 431});
    highscoreWindow = plainWindow(QStringLiteral("highscore"), QStringLiteral("Quarnel Solo - High Scores"), {603, 546});
    multiplayerWindow = plainWindow(QStringLiteral("multiplayer"), QStringLiteral("Quarnel Solo - Multiplayer"), {569, 394});
    mainWindow->setSecondaryWindows({tallylistWindow.get(), aboutWindow.get(), helpWindow.get(),
                                     highscoreWindow.get(), multiplayerWindow.get()});
}

// The tally list goes before the main window: saving the tally is part of
// its end, and it reads the main window's name while doing so.
GameWindows::~GameWindows()
{
    tallylistWindow.reset();
    aboutWindow.reset();
    helpWindow.reset();
    highscoreWindow.reset();
    multiplayerWindow.reset();
    mainWindow.reset();
}
