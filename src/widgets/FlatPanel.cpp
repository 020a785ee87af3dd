#include "FlatPanel.h"

#include <QPainter>

FlatPanel::FlatPanel(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

void FlatPanel::setFrameColor(const QColor &color)
{
    frame = color;
    update();
}

void FlatPanel::setFill(const QColor &color)
{
    fill = color;
    update();
}

void FlatPanel::setTransparent()
{
    fill = QColor();
    update();
}

void FlatPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (fill.isValid())
        painter.fillRect(rect(), fill);
    painter.setPen(frame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
