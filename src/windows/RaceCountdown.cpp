#include "RaceCountdown.h"

#include "Accessible.h"
#include "PoliteAnnouncer.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int tileSide = 150;
}

RaceCountdown::RaceCountdown(QWidget *board) : QWidget(board)
{
    setObjectName(QStringLiteral("race_countdown"));
    accessible::markAsText(this, QString());
    setAttribute(Qt::WA_NoMousePropagation);
    // Said the moment each second comes: a countdown that waits to be
    // gathered is late.
    news = new PoliteAnnouncer(this, 0);
    board->installEventFilter(this);
    setGeometry(board->rect());
    hide();
}

void RaceCountdown::showCountdown(int secondsLeft)
{
    const int now = std::max(1, secondsLeft);
    const bool first = isHidden();
    if (!first && now == seconds)
        return;
    seconds = now;
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
    if (first)
        news->sayNow(tr("The race starts in %1.").arg(seconds));
    else if (secondsShown() != 0)
        news->sayNow(QString::number(seconds));
}

void RaceCountdown::hideCountdown()
{
    if (isHidden())
        return;
    hide();
    seconds = 0;
    news->sayNow(tr("Go!"));
}

bool RaceCountdown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void RaceCountdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 24, 48, 150));
    const QColor caption(236, 230, 198);
    if (secondsShown() == 0) {
        // Before the figures: the words alone, where the tile will come.
        painter.setFont(uifonts::sans(30, true));
        painter.setPen(caption);
        painter.drawText(rect(), Qt::AlignCenter, tr("GET READY"));
        return;
    }

    const QRectF tile(QPointF(width() / 2.0 - tileSide / 2.0, height() / 2.0 - tileSide / 2.0),
                      QSizeF(tileSide, tileSide));
    // The tile of the board's own look: cream face, soft shadow, dark
    // blue edge and figure.
    QPainterPath face;
    face.addRoundedRect(tile, 14, 14);
    painter.fillPath(face.translated(5, 6), QColor(0, 0, 0, 90));
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, QColor(250, 246, 226));
    shade.setColorAt(1, QColor(222, 212, 170));
    painter.fillPath(face, shade);
    painter.setPen(QPen(winColor(palette::darkBlue), 3));
    painter.drawPath(face);

    painter.setPen(winColor(palette::darkBlue));
    painter.setFont(uifonts::serif(112, true));
    painter.drawText(tile.adjusted(0, -8, 0, -8), Qt::AlignCenter, QString::number(seconds));
    painter.setFont(uifonts::sans(18, true));
    painter.setPen(caption);
    painter.drawText(QRectF(0, tile.bottom() + 16, width(), 28), Qt::AlignHCenter | Qt::AlignTop, tr("GET READY"));
}
