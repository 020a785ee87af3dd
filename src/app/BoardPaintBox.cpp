#include "BoardPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int boardWidth = 481;
constexpr int boardHeight = 401;
constexpr int patchSize = 41;
} // namespace

BoardPaintBox::BoardPaintBox(QWidget *parent, const QPixmap &background, const QVector<QPixmap> &faces)
    : QWidget(parent), background(background), faces(faces)
{
    setObjectName(QStringLiteral("paintbox_board"));
    setFixedSize(boardWidth, boardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPaintBox::ensureSurface()
{
    const qreal dpr = background.devicePixelRatio();
    if (!backing.isNull() && backing.devicePixelRatio() == dpr)
        return;
    backing = background.copy();
    backing.setDevicePixelRatio(dpr);
    emit needsFullPaint();
}

void BoardPaintBox::drawTile(int code, int x, int y)
{
    ensureSurface();
    if (code < 0 || code >= faces.size())
        return;
    QPainter painter(&backing);
    painter.drawPixmap(x, y, faces[code]);
    update(x, y, faces[code].deviceIndependentSize().toSize().width(),
           faces[code].deviceIndependentSize().toSize().height());
}

void BoardPaintBox::copyBackgroundPatch(int x, int y)
{
    ensureSurface();
    const QRect target(x, y, patchSize, patchSize);
    const qreal dpr = background.devicePixelRatio();
    const QRect source(qRound(x * dpr), qRound(y * dpr), qRound(patchSize * dpr), qRound(patchSize * dpr));
    QPainter painter(&backing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(target, background, source);
    update(target);
}

void BoardPaintBox::paintEvent(QPaintEvent *event)
{
    ensureSurface();
    QPainter painter(this);
    const qreal dpr = backing.devicePixelRatio();
    const QRect area = event->rect();
    painter.drawPixmap(area, backing,
                       QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr));
}

void BoardPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    emit released(event->button(), point.x(), point.y());
}
