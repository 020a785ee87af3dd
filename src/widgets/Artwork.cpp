#include "Artwork.h"

#include "Ascii.h"
#include "UiFonts.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor ink(22, 38, 64);
const QColor navy(0, 64, 128);
const QColor cream(236, 230, 198);
const QColor gold(232, 182, 72);
const QColor felt(24, 74, 70);

// A transparent canvas of the given logical size at the given pixel ratio.
QPixmap canvas(int width, int height, qreal dpr)
{
    QPixmap pixmap(QSize(qRound(width * dpr), qRound(height * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void beginSmooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// One recessed 41 x 41 well of the board or the word line, drawn once and
// then copied into every cell: antialiased paths are the costly part.
QPixmap well(const QColor &base, qreal dpr)
{
    QPixmap picture = canvas(41, 41, dpr);
    QPainter painter(&picture);
    beginSmooth(painter);
    const QRectF cell(0, 0, 41, 41);
    QLinearGradient shade(cell.topLeft(), cell.bottomLeft());
    shade.setColorAt(0, base.darker(130));
    shade.setColorAt(1, base.darker(105));
    QPainterPath outline;
    outline.addRoundedRect(cell.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    painter.fillPath(outline, shade);
    painter.setPen(QPen(base.lighter(125), 1));
    painter.drawPath(outline);
    return picture;
}

} // namespace

namespace artwork {

QPixmap backgroundTile(qreal dpr)
{
    QPixmap tile = canvas(48, 48, dpr);
    QPainter painter(&tile);
    beginSmooth(painter);
    painter.fillRect(QRectF(0, 0, 48, 48), cream);
    // A faint woven lattice: two diagonals that meet across tile edges, so
    // the repeat shows no seams.
    painter.setPen(QPen(QColor(214, 204, 160), 1.2));
    painter.drawLine(QPointF(0, 24), QPointF(24, 0));
    painter.drawLine(QPointF(24, 48), QPointF(48, 24));
    painter.drawLine(QPointF(0, 24), QPointF(24, 48));
    painter.drawLine(QPointF(24, 0), QPointF(48, 24));
    painter.setBrush(QColor(222, 212, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(24, 24), 2.2, 2.2);
    for (QPointF corner : {QPointF(0, 0), QPointF(48, 0), QPointF(0, 48), QPointF(48, 48)})
        painter.drawEllipse(corner, 2.2, 2.2);
    return tile;
}

QPixmap tileFace(int code, int value, qreal dpr)
{
    QPixmap face = canvas(tileSize, tileSize, dpr);
    QPainter painter(&face);
    beginSmooth(painter);
    const QRectF body(0.5, 0.5, tileSize - 1.0, tileSize - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);
    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, QColor(255, 250, 232));
    ivory.setColorAt(0.6, QColor(244, 230, 196));
    ivory.setColorAt(1, QColor(222, 198, 150));
    painter.fillPath(outline, ivory);
    painter.setPen(QPen(QColor(150, 116, 64), 1));
    painter.drawPath(outline);
    // A soft highlight along the top edge gives the tile some depth.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.drawLine(QPointF(5, 2), QPointF(tileSize - 5, 2));

    if (code < 1 || code > 26)
        return face;
    painter.setPen(ink);
    painter.setFont(uifonts::sans(24, true));
    painter.drawText(QRectF(0, 0, tileSize - 5, tileSize - 2), Qt::AlignCenter,
                     QString(QChar(ascii::capitalLetter(code))));
    painter.setFont(uifonts::sans(9, true));
    painter.setPen(QColor(120, 60, 20));
    painter.drawText(QRectF(0, 0, tileSize - 3, tileSize - 2), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(value));
    return face;
}

QPixmap boardWell(qreal dpr)
{
    return well(felt, dpr);
}

void paintBoardBackground(QPainter &painter, const QRect &area, const QPixmap &well)
{
    painter.save();
    painter.setClipRect(area);
    // Cleared first: at a fractional pixel ratio the board's outermost
    // pixels are only partly covered, and would blend with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    beginSmooth(painter);
    QRadialGradient glow(QPointF(240, 160), 420);
    glow.setColorAt(0, felt.lighter(125));
    glow.setColorAt(1, felt.darker(140));
    painter.fillRect(QRectF(0, 0, 481, 401), glow);
    // Neighbouring wells overlap by a pixel: the later one lies on top, so
    // they are drawn in one order wherever the area lies.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 10; ++row)
            if (area.intersects(QRect(column * 40, row * 40, 41, 41)))
                painter.drawPixmap(column * 40, row * 40, well);
    painter.restore();
}

QPixmap boardBackground(qreal dpr)
{
    QPixmap board = canvas(481, 401, dpr);
    QPainter painter(&board);
    paintBoardBackground(painter, QRect(0, 0, 481, 401), boardWell(dpr));
    return board;
}

QPixmap wordLineBackground(qreal dpr)
{
    static const char *const bonuses[] = {"+10", "+15", "+20", "+25", "+30", "+40", "+50"};
    QPixmap line = canvas(481, 41, dpr);
    QPainter painter(&line);
    beginSmooth(painter);
    QLinearGradient shade(0, 0, 0, 41);
    shade.setColorAt(0, navy.lighter(130));
    shade.setColorAt(1, navy.darker(130));
    painter.fillRect(QRectF(0, 0, 481, 41), shade);
    painter.setFont(uifonts::sans(12, true));
    painter.setPen(gold);
    const QPixmap slot = well(navy, dpr);
    for (int cell = 0; cell < 12; ++cell) {
        painter.drawPixmap(cell * 40, 0, slot);
        if (cell >= 5)
            painter.drawText(QRectF(cell * 40, 0, 41, 41), Qt::AlignCenter, bonuses[cell - 5]);
    }
    return line;
}

QPixmap clockFrame(qreal dpr)
{
    QPixmap frame = canvas(254, 24, dpr);
    QPainter painter(&frame);
    beginSmooth(painter);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, 253, 23), 4, 4);
    painter.fillPath(outline, QColor(250, 246, 230));
    painter.setPen(QPen(navy, 1));
    painter.drawPath(outline);
    return frame;
}

QPixmap clockBar(qreal dpr)
{
    QPixmap bar = canvas(250, 20, dpr);
    QPainter painter(&bar);
    QLinearGradient across(0, 0, 250, 0);
    across.setColorAt(0, QColor(214, 72, 52));
    across.setColorAt(0.35, QColor(240, 190, 60));
    across.setColorAt(1, QColor(90, 186, 96));
    painter.fillRect(QRectF(0, 0, 250, 20), across);
    QLinearGradient gloss(0, 0, 0, 20);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 20));
    gloss.setColorAt(1, QColor(0, 0, 0, 50));
    painter.fillRect(QRectF(0, 0, 250, 20), gloss);
    return bar;
}

QPixmap wordListBackdrop(qreal dpr)
{
    QPixmap backdrop = canvas(242, 269, dpr);
    QPainter painter(&backdrop);
    beginSmooth(painter);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, 241, 268), 8, 8);
    QLinearGradient shade(0, 0, 0, 269);
    shade.setColorAt(0, navy.lighter(120));
    shade.setColorAt(1, navy.darker(150));
    painter.fillPath(outline, shade);
    painter.setPen(QPen(gold, 1.5));
    painter.drawPath(outline);
    // Faint ruled lines behind the ten words.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int row = 0; row < 10; ++row) {
        const qreal y = 4 + 23.4 * (row + 1);
        painter.drawLine(QPointF(14, y), QPointF(228, y));
    }
    return backdrop;
}

QPixmap logo(qreal dpr, QSize size)
{
    const QSizeF design(238, 46);
    const qreal scale = std::min(size.width() / design.width(), size.height() / design.height());
    QPixmap picture = canvas(size.width(), size.height(), dpr);
    QPainter painter(&picture);
    beginSmooth(painter);
    painter.translate((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2);
    painter.scale(scale, scale);
    // Two tiles, Q and S, leaning into each other, then the name. The tiles
    // are drawn at the scaled pixel ratio so they stay sharp.
    const QPixmap q = tileFace(17, 10, dpr * scale);
    const QPixmap s = tileFace(19, 1, dpr * scale);
    painter.save();
    painter.translate(22, 24);
    painter.rotate(-8);
    painter.drawPixmap(QPointF(-19.5, -19.5), q);
    painter.restore();
    painter.save();
    painter.translate(50, 24);
    painter.rotate(6);
    painter.drawPixmap(QPointF(-19.5, -19.5), s);
    painter.restore();

    QFont title = uifonts::serif(30, true);
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawText(QRectF(77, 1, 160, 36), Qt::AlignLeft | Qt::AlignVCenter, "Quarnel");
    painter.setPen(navy);
    painter.drawText(QRectF(76, 0, 160, 36), Qt::AlignLeft | Qt::AlignVCenter, "Quarnel");
    QFont solo = uifonts::sans(11, true);
    solo.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    painter.setFont(solo);
    painter.setPen(QColor(176, 96, 24));
    painter.drawText(QRectF(78, 32, 160, 14), Qt::AlignLeft | Qt::AlignVCenter, "SOLO");
    return picture;
}

QPixmap multiplayerPicture(qreal dpr, const std::function<int(int code)> &letterValue)
{
    // Nine by six whole cells of the game's board, centred on a dark frame,
    // so no cell is cut at the picture's edges.
    constexpr int columns = 9;
    constexpr int rows = 6;
    const QSize board(columns * 40 + 1, rows * 40 + 1);
    const QPoint origin((382 - board.width()) / 2, (254 - board.height()) / 2);
    QPixmap picture = canvas(382, 254, dpr);
    QPainter painter(&picture);
    beginSmooth(painter);
    painter.fillRect(QRectF(0, 0, 382, 254), felt.darker(220));
    const QPixmap cells = boardBackground(dpr).copy(QRect(QPoint(0, 0), board * dpr));
    painter.drawPixmap(origin, cells);
    painter.setPen(QPen(gold, 1));
    painter.drawRect(QRectF(origin, QSizeF(board)).adjusted(-0.5, -0.5, 0.5, 0.5));
    // A few words laid across the board, as in a game between players.
    const char *const words[] = {"QUARNEL", "PLAYERS", "WORDS"};
    const QPoint starts[] = {{1, 1}, {2, 3}, {4, 5}};
    for (int w = 0; w < 3; ++w) {
        const QString word = words[w];
        for (int i = 0; i < word.size(); ++i) {
            const int code = ascii::letterCode(static_cast<char>(word[i].unicode()));
            const QPoint cell = origin + QPoint((starts[w].x() + i) * 40 + 1, starts[w].y() * 40 + 1);
            painter.drawPixmap(cell, tileFace(code, letterValue(code), dpr));
        }
    }
    return picture;
}

} // namespace artwork
