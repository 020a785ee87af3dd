#include "PictureBox.h"

#include "Accessible.h"
#include "KeyboardButton.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent, const QString &name, Artist artist) : QWidget(parent), artist(std::move(artist))
{
    setObjectName(name);
}

const QPixmap &PictureBox::picture()
{
    const qreal dpr = devicePixelRatioF();
    if (cache.isNull() || cache.devicePixelRatio() != dpr)
        cache = artist(dpr);
    return cache;
}

void PictureBox::actAsLink(const QString &name)
{
    link = true;
    setCursor(Qt::PointingHandCursor);
    accessible::markAsLink(this, name);
    keyboardbutton::allowFocus(this, [this] { click(); });
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
    if (link && hasFocus())
        keyboardbutton::drawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
