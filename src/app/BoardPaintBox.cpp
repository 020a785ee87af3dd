#include "BoardPaintBox.h"

#include "Artwork.h"
#include "SpokenTiles.h"
#include "TileFaces.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int boardWidth = 481;
constexpr int boardHeight = 401;
constexpr int patchSize = 41;
} // namespace

BoardPaintBox::BoardPaintBox(QWidget *parent, TileFaces &faces) : QWidget(parent), faces(faces)
{
    setObjectName(QStringLiteral("paintbox_board"));
    setFixedSize(boardWidth, boardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Board"));
    // The board is where the focus rests when no panel asks for it, so that
    // a screen reader reads the tiles rather than a hidden box.
    setFocusPolicy(Qt::StrongFocus);
    describeTopTiles(spokenTopTiles(BoardCells()));
}

void BoardPaintBox::describeTopTiles(const std::string &spoken)
{
    setAccessibleDescription(tr("12 columns and 10 rows of letter tiles. Click the top tile of a column "
                                "or type its letter to put it in the word; right-click or press Enter "
                                "to submit the word. ")
                             + QString::fromStdString(spoken));
}

void BoardPaintBox::ensureSurface()
{
    const qreal dpr = devicePixelRatioF();
    if (!backing.isNull() && backing.devicePixelRatio() == dpr)
        return;
    well = artwork::boardWell(dpr);
    backing = QPixmap(QSize(qRound(boardWidth * dpr), qRound(boardHeight * dpr)));
    backing.setDevicePixelRatio(dpr);
    {
        // Ended before the full paint, which draws on the same picture.
        QPainter painter(&backing);
        artwork::paintBoardBackground(painter, rect(), well);
    }
    drawnOver = QRegion();
    emit needsFullPaint();
}

const QPixmap &BoardPaintBox::surface()
{
    ensureSurface();
    return backing;
}

// Before the surface exists there is nothing to draw on: the full paint
// that follows its making draws every cell from the board as it is then.
void BoardPaintBox::drawTile(int code, int x, int y)
{
    if (backing.isNull())
        return;
    const QPixmap &face = faces.face(code, backing.devicePixelRatio());
    QPainter painter(&backing);
    painter.drawPixmap(x, y, face);
    const QRect drawn(QPoint(x, y), face.deviceIndependentSize().toSize());
    drawnOver += drawn;
    update(drawn);
}

void BoardPaintBox::paintBackgroundPatch(int x, int y)
{
    if (backing.isNull())
        return;
    const QRect target(x, y, patchSize, patchSize);
    if (!drawnOver.intersects(target))
        return;
    QPainter painter(&backing);
    artwork::paintBoardBackground(painter, target, well);
    drawnOver -= target;
    update(target);
}

void BoardPaintBox::paintEvent(QPaintEvent *event)
{
    ensureSurface();
    QPainter painter(this);
    const qreal dpr = backing.devicePixelRatio();
    const QRect area = event->rect();
    painter.drawPixmap(area, backing, QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr));
}

void BoardPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    emit released(event->button(), point.x(), point.y());
}
