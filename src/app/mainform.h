#pragma once

#include "GameInterfaces.h"
#include "SettingsFile.h"
#include "WindowPlacement.h"
#include "dictionarymessages.h"

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class BoardPaintBox;
class Dialogs;
class GameCore;
class TDictn;
struct RecordList;
class FlatPanel;
class GameSounds;
class SoundOutput;
class InstanceMarker;
class PictureBox;
class TileFaces;
class NameEdit;
class PictureButton;
class QAction;
class QLabel;
class QTimer;
class TLbBackground;
class WholeTextLabel;
class WindowPlacer;
class WordSlot;

// The windows the main window shows from its menus and buttons.
struct SecondaryWindows {
    QPointer<QWidget> tallylist;
    QPointer<QWidget> about;
    QPointer<QWidget> help;
    QPointer<QWidget> highscore;
    QPointer<QWidget> multiplayer;
};

// How a main window is set up; the defaults are those of the real game.
struct TmainOptions {
    Dialogs *dialogs = nullptr;         // null: real message boxes
    QString dataFolder;                 // empty: the usual rule (see DataFolder.h)
    std::optional<unsigned> seed;       // the letter draw's seed; none: the clock
    const RecordList *wordList = nullptr;   // null: the built-in list
    std::filesystem::path wordCopyFolder;   // empty: the usual per-user folder
    WordChecker *wordChecker = nullptr;     // null: the dictionary `spell`
    // Makes the sound output; empty: the real audio output.
    std::function<std::unique_ptr<SoundOutput>()> soundOutput;
    // Asks for a board number (File > Play Board Number…); empty: an input box.
    std::function<std::optional<QString>()> askBoardNumber;
};

// The main window: the whole game, its menus, the player's name and the
// settings file. Controls keep the names of the window's design. It is the
// game core's screen, board surface, clock, sound and word checker.
class Tmain : public QMainWindow,
              public BoardCanvas,
              public GameScreen,
              public SecondClock,
              public SoundPlayer,
              public WordChecker,
              public DictionaryMessages {
    Q_OBJECT
public:
    using Options = TmainOptions;

    explicit Tmain(const Options &options = Options());
    ~Tmain() override;

    void setSecondaryWindows(const SecondaryWindows &windows) { secondary = windows; }
    void setTally(TallyRecorder &tally);

    GameCore &game() { return *core; }
    TDictn &dictionary() { return *spell; }

    // The background picture the other windows copy into their own.
    const QPixmap &backgroundPicture() const;
    QString settingsPath() const;

    // Fields other windows read.
    QString gamename;
    QString installerName;
    int defaultwidth = 0;
    int defaultheight = 0;
    // The bounds the window was placed at from the settings file (see
    // WindowPlacement.h for what they mean), compared with its bounds at close.
    WindowBounds savedbounds;
    bool showBestWord = false; // Options > Show Best Word After Each Word, kept in the settings

    // Handlers of the window and its menus.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void StartGame1Click();
    void Exit1Click();
    void PlaySounds1Click();
    void updatecheckClick();
    void ResetScreenLocation1Click();
    void ChangeName1Click();
    void button_namedoneClick();
    void button_namecancelClick();
    void button_cancelClick();
    void TallyList1Click();
    void Help2Click();
    void About1Click();
    void MultiplayerQuarnel1Click();
    void image_logoClick();

    void loadinifile();
    void saveinifile();

    // The player's name: the text of edit_name.
    QString name() const;

    // What the game core asks of the window.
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
    void showMessage(const std::string &text) override;
    std::string playerName() const override;
    void start() override;
    void stop() override;
    void playsounds(const std::string &name) override;
    bool IsWord(const std::string &word) override;

signals:
    // Raised once, when the window is first shown (the update check starts).
    void formShown();

public:
    // Controls, named as designed.
    TLbBackground *LbBackground1 = nullptr;
    FlatPanel *panel_board = nullptr;
    QLabel *label_name = nullptr;
    FlatPanel *panel_board1 = nullptr;
    PictureBox *Image1 = nullptr;
    WordSlot *image_word[12] = {};
    PictureButton *button_clear = nullptr;
    PictureBox *Image3 = nullptr;
    PictureBox *image_timer = nullptr;
    QLabel *label_timer = nullptr;
    PictureButton *button_done = nullptr;
    FlatPanel *panel_grid = nullptr;
    PictureBox *image_boardback = nullptr;
    BoardPaintBox *paintbox_board = nullptr;
    PictureBox *image_logo = nullptr;
    PictureBox *Image2 = nullptr;
    WholeTextLabel *label_word[10] = {};
    QLabel *label_score = nullptr;
    PictureButton *button_start = nullptr;

    FlatPanel *panel_name = nullptr;
    NameEdit *edit_aname = nullptr;
    PictureButton *button_namedone = nullptr;
    PictureButton *button_namecancel = nullptr;

    FlatPanel *panel_cleared = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *label_score1 = nullptr;
    QLabel *label_bestword = nullptr;
    NameEdit *edit_name = nullptr;
    PictureButton *button_sendscore = nullptr;
    PictureButton *button_highscores = nullptr;
    PictureButton *button_cancel = nullptr;
    FlatPanel *panel_wait = nullptr;

    FlatPanel *panel_update = nullptr;
    PictureButton *button_updateyes = nullptr;
    PictureButton *button_updatecancel = nullptr;
    QLabel *label_update = nullptr;

    QAction *StartGame1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *PlaySounds1 = nullptr;
    QAction *ResetScreenLocation1 = nullptr;
    QAction *ChangeName1 = nullptr;
    QAction *updatecheck = nullptr;
    QAction *TallyList1 = nullptr;
    QAction *ViewHighScoreList1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *About1 = nullptr;
    QAction *MultiplayerQuarnel1 = nullptr;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildNamePanel();
    void buildGameOverPanel();
    void buildUpdatePanel();
    void connectHandlers();
    void connectGame();
    QWidget *panelWidget(Panel panel) const;
    void showModeless(QWidget *window);
    void showInFront(QWidget *panel);
    void showNamePanel();

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs *dialogs = nullptr;
    QString dataFolder;
    std::unique_ptr<InstanceMarker> marker;
    SecondaryWindows secondary;
    QPixmap background;
    std::unique_ptr<TileFaces> faces;
    std::unique_ptr<TDictn> spell;
    WordChecker *wordChecker = nullptr;
    std::unique_ptr<GameSounds> sounds;
    std::unique_ptr<GameCore> core;
    WindowPlacer *placer = nullptr;
    bool shownOnce = false;
};
