#pragma once

#include <QLineEdit>

// A name box that limits typing to a number of characters but, unlike a
// plain maxLength, shows a longer name set by the program whole.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget *parent = nullptr, int typingLimit = 10);

    // Sets the text as it is, however long.
    void setName(const QString &name);
    int typingLimit() const { return limit; }

    // Selects the whole text and takes the keyboard focus, so that what the
    // player types replaces the name shown.
    void selectForTyping();

signals:
    // Escape was pressed in the box (Return is QLineEdit::returnPressed).
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int limit;
};
