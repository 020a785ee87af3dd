#include "LbBack.h"

#include <QEvent>
#include <QPainter>

TLbBackground::TLbBackground(QWidget *owner) : QObject(owner), form(owner) {}

TLbBackground::~TLbBackground()
{
    if (hooked && form)
        form->removeEventFilter(this);
}

void TLbBackground::Loaded()
{
    if (hooked || !form)
        return;
    form->installEventFilter(this);
    hooked = true;
}

void TLbBackground::setImage(const QPixmap &image)
{
    picture = image;
    if (form)
        form->update();
}

void TLbBackground::setEnabled(bool value)
{
    enabledFlag = value;
    if (form)
        form->update();
}

void TLbBackground::paintTiles(QPainter &painter) const
{
    if (!enabledFlag || picture.isNull() || !form)
        return;
    const QSize tile = picture.deviceIndependentSize().toSize();
    if (tile.isEmpty())
        return;
    // Counted from the outer size with two spare tiles each way, so the grid
    // covers the client area whatever the frame adds.
    const QSize outer = form->frameGeometry().size().expandedTo(form->size());
    const int columns = outer.width() / tile.width() + 2;
    const int rows = outer.height() / tile.height() + 2;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            painter.drawPixmap(QRect(QPoint(column * tile.width(), row * tile.height()), tile), picture);
}

bool TLbBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form && event->type() == QEvent::Paint) {
        QPainter painter(form);
        paintTiles(painter);
    }
    // Never swallow the event: the window's own painting follows.
    return false;
}
