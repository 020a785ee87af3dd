#include "NameEdit.h"

#include <QKeyEvent>

#include <algorithm>

NameEdit::NameEdit(QWidget *parent, int typingLimit) : QLineEdit(parent), limit(typingLimit)
{
    setMaxLength(limit);
    // Once the player shortens a long stored name, the ceiling follows it
    // down, never below the typing limit: typing can never make it grow.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString &text) { setMaxLength(std::max<int>(limit, int(text.size()))); });
}

void NameEdit::setName(const QString &name)
{
    setMaxLength(std::max<int>(limit, int(name.size())));
    setText(name);
}

void NameEdit::selectForTyping()
{
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void NameEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
