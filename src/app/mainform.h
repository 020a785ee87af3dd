#pragma once

#include "GameInterfaces.h"
#include "MainControls.h"
#include "MainWindowSeams.h"
#include "WindowPlacement.h"

#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class DictionaryGuard;
class GameCore;
struct RecordList;
class SecondTimer;
class SoundOutput;
class InstanceMarker;
class TileFaces;
class WindowPlacer;

// The windows the main window shows from its menus and buttons (the
// high-score window is its controller's). Each is asked for when it is to
// be shown, so that one a start does not need is made at its first showing.
struct SecondaryWindows {
    using Window = std::function<QWidget *()>;
    Window tallylist;
    Window about;
    Window help;
    Window multiplayer;
};

// How a main window is set up; the defaults are those of the real game.
struct TmainOptions {
    Dialogs *dialogs = nullptr;           // null: real message boxes
    QString dataFolder;                   // empty: the usual rule (see DataFolder.h)
    std::optional<unsigned> seed;         // the letter draw's seed; none: the clock
    const RecordList *wordList = nullptr; // null: the built-in list
    std::filesystem::path wordCopyFolder; // empty: the usual per-user folder
    WordChecker *wordChecker = nullptr;   // null: the dictionary, through its guard
    // Makes the sound output; empty: the real audio output.
    std::function<std::unique_ptr<SoundOutput>()> soundOutput;
    // Asks for a board number (File > Play Board Number…); empty: an input box.
    std::function<std::optional<QString>()> askBoardNumber;
    // Today's UTC date, for today's board; empty: the system clock's.
    std::function<std::chrono::year_month_day()> today;
    // Whether the window may choose its own place; empty: as the platform
    // allows (not under Wayland, see WindowPlacer).
    std::optional<bool> placesItself;
};

class Tmain;
// Builds a main window with its parts (see GameWindows.h).
std::unique_ptr<Tmain> openMainWindow(const TmainOptions &options);

// What the main window is given instead of building it: made by the
// composition root (GameWindows), kept by the window from then on. The game
// core is declared after the services it was built with, so that it ends
// before them.
struct MainWindowParts {
    QString settingsPath;
    std::unique_ptr<InstanceMarker> marker;
    std::unique_ptr<DictionaryGuard> words;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<SecondTimer> clock;
    std::unique_ptr<GameCore> core;
    std::unique_ptr<WindowPlacer> placer;
};

// The main window: the whole game's screen, its menus, the player's name and
// the settings file. It is the game core's screen and board surface; the
// core's clock, sounds and word check are parts it only keeps. Its controls
// are its own; controllers reach it only through the roles of
// MainWindowSeams.h, each handed the ones it uses.
class Tmain : public QMainWindow, public BoardCanvas, public GameScreen, public MainWindowSeams {
    Q_OBJECT
public:
    using Options = TmainOptions;
    ~Tmain() override;

    void setSecondaryWindows(SecondaryWindows windows) { secondary = std::move(windows); }

    // The word list as the window's player meets it, whatever the game was
    // told to check words against (TmainOptions::wordChecker).
    DictionaryGuard &words() { return *parts.words; }
    // The window's message boxes (TmainOptions::dialogs, or real ones).
    Dialogs &messageBoxes() { return *dialogs; }

    // The background picture the other windows copy into their own.
    const QPixmap &backgroundPicture() const;
    QString settingsPath() const { return parts.settingsPath; }
    // The markers that show this copy runs, and whether another copy shares its settings.
    const InstanceMarker &instanceMarker() const { return *parts.marker; }
    // Options > Play Sounds, asked at every sound.
    bool soundsWanted() const;
    // The bounds the window was placed at from the settings file (see
    // WindowPlacement.h for what they mean), compared with its bounds at close.
    WindowBounds savedBounds() const { return savedbounds; }
    // An end asked for by a signal (logout, shutdown): nobody may be there
    // to click a message box away, so from now on a settings file that
    // cannot be written is told on standard error only.
    void setQuietEnd() { quietEnd = true; }

    // Handlers of menus and buttons that others press too.
    void StartGame1Click();
    void Exit1Click();
    void ResetScreenLocation1Click();
    void ChangeName1Click();
    void button_namedoneClick();
    void button_namecancelClick();
    void About1Click();

    // The player's name: the text of edit_name.
    QString name() const;

    // WindowSeam.
    GameCore &game() override { return *parts.core; }
    MainWindowEvents &events() override { return windowEvents; }
    QWidget &topWindow() override { return *this; }
    void showMessage(const std::string &text) override; // also GameScreen's
    QMenu &menu(MenuPlace place) override;
    void addStartShortcut(const QKeySequence &keys) override;
    bool namePanelShown() const override;
    // PlayAreaSeam.
    QWidget &boardSurface() override;
    QWidget &playArea() override;
    QWidget &clientArea() override;
    SoundPlayer &speaker() override { return *parts.sounds; }
    // TitleStripSeam.
    QWidget &titleStrip() override;
    // GameOverSeam.
    QWidget &gameOverPanel() override;
    void addGameOverButton(QWidget *button) override;
    void closeGameOverPanel() override;
    void withdrawSendScore() override;
    QString scoreName() const override { return name(); }
    void setScoreName(const QString &name) override;
    QLabel &noteLine() override { return *ui.label_note; }
    void showWaitPanel() override;
    void hideWaitPanel() override;
    bool waitPanelShown() const override;
    void setWaitCaption(const QString &text) override;
    QString waitCaption() const override;
#if QS_SELF_UPDATE
    // UpdatePanelSeam.
    void showUpdatePanel() override;
    void hideUpdatePanel() override;
    bool updatePanelShown() const override;
    void showUpdateUnderWay() override;
    void setUpdateStatus(const QString &text) override;
    QString updateStatus() const override;
#endif
    // SettingsSeam.
    QString gameName() const override
    {
        return gamename;
    }
    QString installerName() const override
    {
        return installer;
    }
    bool updateCheckWanted() const override;
    bool bestWordWanted() const override
    {
        return showBestWord;
    }
    void setBestWordWanted(bool wanted) override
    {
        showBestWord = wanted;
    }

    // What the game core asks of the window (BoardCanvas, GameScreen).
    void drawTile(int code, int x, int y) override;
    void copyBackground(int x, int y) override;
    void showSlotTile(int slot, int code) override;
    void clearSlot(int slot) override;
    void setWordLabel(int n, const std::string &text) override;
    void setText(TextLabel label, const std::string &text) override;
    void setTimerBarWidth(int pixels) override;
    void showPanel(Panel panel) override;
    void hidePanel(Panel panel) override;
    void showSendScore() override;
    std::string playerName() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Only the composition root builds a main window, in two steps: the
    // controls first, since the parts need them, then open() with the parts
    // and the game core built over them.
    friend std::unique_ptr<Tmain> openMainWindow(const TmainOptions &options);
    explicit Tmain(const Options &options);
    // Takes the parts, connects the controls to the game core, reads the
    // settings and greets the player.
    void open(MainWindowParts parts);

    // The tests of the window's own layout and handlers look at its controls.
    friend struct MainWindowProbe;

    // Handlers of the window and its menus.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void PlaySounds1Click();
#if QS_SELF_UPDATE
    void updatecheckClick();
#endif
    void button_cancelClick();
    void TallyList1Click();
    void Help2Click();
    void MultiplayerQuarnel1Click();
    void image_logoClick();

    void loadinifile();
    void saveinifile();

    void buildControls();
    void buildMenus();
    void buildNamePanel();
    void buildGameOverPanel();
#if QS_SELF_UPDATE
    void buildUpdatePanel();
#endif
    void connectHandlers();
    void connectGame();
    QWidget *panelWidget(Panel panel) const;
    void showModeless(const SecondaryWindows::Window &window);
    void showInFront(QWidget *panel);
    // Hides a panel; a focus it held goes to the board, never staying in a
    // control nobody sees.
    void hideKeepingFocus(QWidget *panel);
    // Tab's order on the game-over panel: the name box, SEND SCORE, HIGH
    // SCORE, the buttons controllers added, CANCEL.
    void orderGameOverFocus();
    void showNamePanel();
    // The board's text for screen readers, from the game's cells.
    void describeBoard();

    MainControls ui;
    MainWindowEvents windowEvents;
    QString gamename;
    QString installer;
    WindowBounds savedbounds;
    bool showBestWord = false; // Options > Show Best Word After Each Word, kept in the settings
    bool quietEnd = false;     // see setQuietEnd()
#if !QS_SELF_UPDATE
    // The settings file's update switch, written back as it was read: a
    // copy with its own update may share the file.
    bool keptUpdateSwitch = true;
#endif

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs *dialogs = nullptr;
    SecondaryWindows secondary;
    QList<QPointer<QWidget>> gameOverButtons; // added by controllers, in order
    QPixmap background;
    std::unique_ptr<TileFaces> faces;
    MainWindowParts parts;
    bool shownOnce = false;
};
