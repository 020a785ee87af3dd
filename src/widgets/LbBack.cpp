#include "LbBack.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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

void TLbBackground::paintTiles(QPainter &painter, const QRect &area) const
{
    if (!enabledFlag || picture.isNull() || !form)
        return;
    const QSize tile = picture.deviceIndependentSize().toSize();
    if (tile.isEmpty())
        return;
    // The grid is counted from the outer size with two spare tiles each way,
    // so it covers the client area whatever the frame adds; only the tiles
    // that meet the asked-for area are drawn, so a paint costs what it shows
    // however large the window is.
    const QSize outer = form->frameGeometry().size().expandedTo(form->size());
    const int columns = outer.width() / tile.width() + 2;
    const int rows = outer.height() / tile.height() + 2;
    const int firstColumn = std::max(0, area.left() / tile.width());
    const int lastColumn = std::min(columns - 1, area.right() / tile.width());
    const int firstRow = std::max(0, area.top() / tile.height());
    const int lastRow = std::min(rows - 1, area.bottom() / tile.height());
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row)
            painter.drawPixmap(QRect(QPoint(column * tile.width(), row * tile.height()), tile), picture);
}

bool TLbBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form && event->type() == QEvent::Paint) {
        QPainter painter(form);
        paintTiles(painter, static_cast<QPaintEvent *>(event)->rect());
    }
    // Never swallow the event: the window's own painting follows.
    return false;
}
