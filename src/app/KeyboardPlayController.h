#pragma once
// Keyboard play in the main window: while a game runs, the keys pressed in the
// window reach KeyboardPlay instead of whatever control holds the focus, so
// that a name box left focused never swallows the game's letters. F2 becomes
// a second key for File > Start Game. A light frame marks the tiles a typed
// letter could take while the player is typing.

#include <QObject>
#include <QPointer>

#include <memory>

class KeyboardPlay;
class QKeyEvent;
class QWidget;
class PlayAreaSeam;
class WindowSeam;

class KeyboardPlayController : public QObject {
    Q_OBJECT
public:
    KeyboardPlayController(WindowSeam &window, PlayAreaSeam &playArea);
    ~KeyboardPlayController() override;

    KeyboardPlay &play() { return *keys; }
    // The frames over the board.
    QWidget *hintFrames() const { return hints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handle(const QKeyEvent &key);
    bool inThisWindow(QObject *watched) const;

    WindowSeam &main;
    std::unique_ptr<KeyboardPlay> keys;
    QPointer<QWidget> hints;
};
