#pragma once
// The one way in to the main window for the controllers that add to it
// (update, high scores, keyboard play, board numbers, the review): named
// places and named events, never the window's own widgets or object names.

#include <QObject>
#include <QString>
#include <string>

class GameCore;
class QKeySequence;
class QMenu;
class QWidget;
class SoundPlayer;

// The menus of the menu bar that controllers add their items to.
enum class MenuPlace { file, options, view, help };

// What happened in the main window that a controller may follow. Each is
// raised after the window and the game core have handled it.
class MainWindowEvents : public QObject {
    Q_OBJECT
signals:
    void firstShown();      // the window is on screen for the first time
    void startAsked();      // START GAME or File > Start Game
    void playChanged();     // a click on the board, a word slot, ENTER or CLEAR ALL
    void sendScoreAsked();  // SEND SCORE on the game-over panel
    void highScoresAsked(); // HIGH SCORE, or View > View High Score List
    void updateAccepted();  // OK on the update panel
    void updateDeclined();  // CANCEL on the update panel
};

class MainWindowSeam {
public:
    virtual GameCore &game() = 0;
    virtual MainWindowEvents &events() = 0;
    // The top-level window: the parent of dialogs and the scope of key handling.
    virtual QWidget &topWindow() = 0;
    virtual SoundPlayer &speaker() = 0;
    // A message box over the window.
    virtual void showMessage(const std::string &text) = 0;

    // What the window keeps in the settings file and its names.
    virtual QString gameName() const = 0;
    virtual QString installerName() const = 0;
    virtual bool updateCheckWanted() const = 0;
    virtual bool bestWordWanted() const = 0;
    virtual void setBestWordWanted(bool wanted) = 0;

    // Named menu places.
    virtual QMenu &menu(MenuPlace place) = 0;
    virtual void addStartShortcut(const QKeySequence &keys) = 0;

    // The board's drawing surface (hints are drawn over it) and the panel
    // that holds the board, the word list and START GAME.
    virtual QWidget &boardSurface() = 0;
    virtual QWidget &playArea() = 0;
    // The strip above the play area that greets the player; its right part
    // is free for a controller's line of text.
    virtual QWidget &titleStrip() = 0;

    // The game-over panel: controllers add their controls to it.
    virtual QWidget &gameOverPanel() = 0;
    // Puts a button a controller added to the panel into its keyboard order,
    // after the buttons added before it and before CANCEL.
    virtual void addGameOverButton(QWidget *button) = 0;
    virtual void closeGameOverPanel() = 0;
    // The name in the game-over panel's box, which a score is posted under.
    virtual QString scoreName() const = 0;
    virtual void setScoreName(const QString &name) = 0;

    // The wait caption over the game-over panel's buttons while a score is
    // posted; it keeps its text between posts.
    virtual void showWaitPanel() = 0;
    virtual void hideWaitPanel() = 0;
    virtual bool waitPanelShown() const = 0;
    virtual void setWaitCaption(const QString &text) = 0;
    virtual QString waitCaption() const = 0;

    // The update panel and its status line.
    virtual void showUpdatePanel() = 0;
    virtual void hideUpdatePanel() = 0;
    virtual bool updatePanelShown() const = 0;
    // Hides OK and CANCEL: the update is under way.
    virtual void showUpdateUnderWay() = 0;
    virtual void setStatusLine(const QString &text) = 0;
    virtual QString statusLine() const = 0;

protected:
    ~MainWindowSeam() = default;
};
