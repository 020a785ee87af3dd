#include "WordSlot.h"

#include "Accessible.h"
#include "SpokenTiles.h"

#include <QMouseEvent>
#include <QPainter>

WordSlot::WordSlot(int slotNumber, QWidget *parent) : QWidget(parent), number(QString::number(slotNumber))
{
    setObjectName(QStringLiteral("image_word%1").arg(slotNumber));
    setFixedSize(39, 39);
    accessible::markAsButton(this, QString());
    setAccessibleDescription(tr("Word slot %1").arg(slotNumber));
    setTag(0);
}

void WordSlot::setTag(int tile)
{
    code = tile;
    setAccessibleName(QString::fromStdString(spokenTile(tile)));
}

void WordSlot::showFace(const QPixmap &face)
{
    picture = face;
    update();
}

void WordSlot::clearPicture()
{
    picture = QPixmap();
    update();
}

void WordSlot::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void WordSlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
}
