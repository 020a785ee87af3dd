#include "LinkLabel.h"

#include "Accessible.h"
#include "KeyboardButton.h"

#include <QMouseEvent>
#include <QPainter>

LinkLabel::LinkLabel(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // No name of its own: a screen reader reads the label's text.
    accessible::markAsLink(this, QString());
    keyboardbutton::allowFocus(this, [this] { click(); });
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    keyboardbutton::drawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release on the label; letting go elsewhere
// takes the click back, as with a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
