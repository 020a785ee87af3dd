#pragma once

#include <QString>
#include <memory>

class QWidget;

// The modal boxes the game shows. Windows take this interface so that tests
// can answer the boxes instead of blocking on them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain box with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // The error box: the application's title, an error icon and the text
    // ending in a full stop unless it already ends in punctuation.
    virtual void showError(const QString &text) = 0;
    // A question with Yes and No; true only for Yes.
    virtual bool confirm(const QString &question) = 0;
};

// The real boxes, parented to a window so they stand over it. A box asked
// for while that window is hidden stands over `mainWindow` instead; at
// start-up, before the main window is on screen, a message or error box
// waits until it has been shown, so it appears over it rather than in a
// corner of the screen. A question is never held back: it needs its answer.
class MessageBoxDialogs : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget *parent, QWidget *mainWindow = nullptr);
    ~MessageBoxDialogs() override;
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &question) override;

private:
    class Waiting;
    QWidget *owner() const;
    void present(bool error, const QString &text);

    QWidget *parent;
    QWidget *mainWindow;
    std::unique_ptr<Waiting> waiting;
};

// "Text" -> "Text.", "Text!" stays: how the error box words a message.
QString errorBoxText(const QString &message);
