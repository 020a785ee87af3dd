#pragma once

#include <QString>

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

// The real boxes, parented to a window so they stay on top of it.
class MessageBoxDialogs : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget *parent) : parent(parent) {}
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &question) override;

private:
    QWidget *parent;
};

// "Text" -> "Text.", "Text!" stays: how the error box words a message.
QString errorBoxText(const QString &message);
