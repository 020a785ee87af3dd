#include "PictureBox.h"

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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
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
